/*
 * Runs effects on a character against a world clock set by hand, and checks doses, stat changes,
 * hunger and addiction. A test fills the shared prototype with modifiers and applyers, begins an
 * effect from it and, where time matters, moves the clock with TickAt. Actions without a delay
 * work during Begin itself, so many tests need no tick at all. Values add up on the one character,
 * so a test that begins several effects resets them or counts on the sum.
 */
#include "rules/effects/Effect.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/resources/ResourceManager.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using Mode = WorldTime::TimeMode;
using Applyer = EffectApplyer;

namespace {

constexpr std::int64_t Minute = WorldTime::MinuteInMs;
constexpr std::int64_t Hour = WorldTime::HourInMs;

class EffectTest : public test::GameTest {
protected:
    EffectTest()
    {
        component->SetEntity(character);
        // Drops the warnings raised while setting up, so that a test sees only its own.
        TakeWarnings();
    }

    /// Begins an effect and runs it as the character's component does on each tick.
    Shared<Effect> Begin(const Shared<EffectProto>& proto)
    {
        Shared<Effect> effect = MakeShared<Effect>(proto);
        // Begin returns false for an effect the character may not have, and the list of effects is
        // then left alone.
        if (effect->Begin(*component, nullptr))
            character->RemoveFirstEffectIfNotAloneSame(effect);
        return effect;
    }

    void TickAt(std::int64_t time)
    {
        test::SetWorldTime(time);
        // The clock is set first because Apply works out what is due from it. The loop walks a
        // copy of the list, so a change to Effects during Apply cannot upset it. Finished effects
        // are removed before the character's own tick, so the stats read afterwards no longer
        // include them.
        for (const Shared<Effect>& effect : character->Effects.ToVector())
            effect->Apply(*component, nullptr);
        character->RemoveFinishedEffects();
        character->Tick(0);
    }

    static Applyer Dose(int amount, int delayMinutes)
    {
        return Applyer(Applyer::ApplyerType::Radiation, delayMinutes, Mode::Minute, Applyer::ApplyerValueType::Number,
                       {amount});
    }

    float DoseNow() const { return character->Radiation()->Value(); }

    Shared<Character> character = test::MakeCharacter(Character::CharacterCaps::Player);
    Ref<CharacterComponent> component = engine::Scene::Create("Hero")->AddComponent<CharacterComponent>();
    Shared<EffectProto> proto = MakeShared<EffectProto>();
};

TEST_F(EffectTest, WindowsOpenAndActionsFallDueAfterTheBegin)
{
    proto->_modifiers = {{ModifyType::Luck, 2, 2, Mode::Hour, 0, Mode::Minute}};
    proto->_applyers = {Dose(10, 0), Dose(100, 30)};
    // The effect begins at one hour rather than at zero, so a delay wrongly counted from the start
    // of the world would show.
    test::SetWorldTime(Hour);
    const Shared<Effect> effect = MakeShared<Effect>(proto);
    std::vector<std::string> heard;
    // The listeners are hooked up before Begin so that the activation is not missed; the helper
    // that creates and begins in one go leaves no room for this.
    effect->OnActivate.Add(this, [&] { heard.emplace_back("on"); });
    effect->OnDeactivate.Add(this, [&] { heard.emplace_back("off"); });
    ASSERT_TRUE(effect->Begin(*component, nullptr));
    character->RemoveFirstEffectIfNotAloneSame(effect);
    EXPECT_EQ(DoseNow(), 10);
    EXPECT_TRUE(effect->Active());

    TickAt(Hour + 29 * Minute);
    EXPECT_EQ(DoseNow(), 10);
    // The second dose was due at 30 minutes and is caught up at 55, giving 10 + 100 = 110. The
    // tick at 80 must not give it again.
    TickAt(Hour + 55 * Minute);
    TickAt(Hour + 80 * Minute);
    EXPECT_EQ(DoseNow(), 110);
    EXPECT_EQ(character->Stats().Luck(), 7);

    // Two hours from the begin end at exactly 3 hours: one millisecond earlier the effect still
    // runs, and at the mark it is gone and Luck is back from 7 to 5.
    TickAt(3 * Hour - 1);
    EXPECT_FALSE(effect->Done());
    TickAt(3 * Hour);
    EXPECT_EQ(character->Effects.Count(), 0);
    EXPECT_EQ(character->Stats().Luck(), 5);
    EXPECT_THAT(heard, testing::ElementsAre("on", "off"));
}

TEST_F(EffectTest, AmountsAreDrawnAsTheActionSays)
{
    using enum Applyer::ApplyerValueType;
    const std::tuple<Applyer::ApplyerValueType, std::vector<int>, int, int> cases[] = {
        {RandomMinMax, {5, 10}, 5, 10},
        {ChooseOne, {3, 7}, 3, 7},
        {Number, {4, 9}, 4, 4},
    };
    for (const auto& [valueType, values, lowest, highest] : cases) {
        proto->_applyers = {Applyer(Applyer::ApplyerType::Toxic, 0, Mode::Minute, valueType, values)};
        for (int draw = 0; draw < 40; ++draw) {
            // Amounts add up, so without the reset the second draw would already exceed the upper
            // bound.
            character->Toxic()->Reset();
            Begin(proto);
            EXPECT_GE(character->Toxic()->Value(), lowest);
            EXPECT_LE(character->Toxic()->Value(), highest);
        }
    }

    // By skill: the final FirstAid of the target, 40 here, limited to 0..100.
    proto->_applyers = {Applyer(Applyer::ApplyerType::Toxic, 0, Mode::Minute, BySkill, {10, 50})};
    character->Toxic()->Reset();
    Begin(proto);
    // The amount lies between the two values in proportion to the skill: 10 + (50 - 10) * 40 / 100
    // = 26.
    EXPECT_EQ(character->Toxic()->Value(), 26);
    // The bonus lifts the skill past 100, where it is capped, so the amount is the full 50 and no
    // more.
    character->ProtoStats().SetSkillBonus(Skill::FirstAid, 110);
    character->Toxic()->Reset();
    Begin(proto);
    EXPECT_EQ(character->Toxic()->Value(), 50);
}

TEST_F(EffectTest, ShortOrMissingValuesCountAsZeroAndAreReportedOnce)
{
    proto->_applyers = {
        Applyer(Applyer::ApplyerType::Toxic, 0, Mode::Minute, Applyer::ApplyerValueType::BySkill, {30}),
        Applyer(Applyer::ApplyerType::Radiation, 0, Mode::Minute, Applyer::ApplyerValueType::Number, {})};
    Begin(proto);
    Begin(proto);
    // The missing second value counts as 0, so each begin gives 30 - 30 * 40 / 100 = 18, and two
    // give 36.
    EXPECT_EQ(character->Toxic()->Value(), 2 * 30 - 2 * 30 * 40 / 100);
    EXPECT_EQ(DoseNow(), 0);
    // Two faulty actions begun twice give two errors, not four.
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(EffectTest, FoodDoesMoreForTheHungry)
{
    proto->_applyers = {
        Applyer(Applyer::ApplyerType::Hunger, 0, Mode::Minute, Applyer::ApplyerValueType::Number, {-100})};
    character->HungerAddiction()->SetValue(1000);
    character->ProtoStats().PerksObservable.Add(Perk::SP_Hunger);
    Begin(proto);
    // With the perk, -100 takes away 120: 1000 - 120 = 880.
    EXPECT_EQ(character->HungerAddiction()->Value(), 880);
}

TEST_F(EffectTest, EachFoodOfTheContentEndsTheStarvingThatSapsStrength)
{
    for (const char* food : {"DriedFish", "Meat", "Mullet"}) {
        SCOPED_TRACE(food);
        character->HungerAddiction()->SetValue(HungerAddiction::CriticalThreshold);
        // Stats follow hunger only through a tick, so there is one before each reading of
        // Strength.
        character->Tick(0);
        const int starving = character->Stats().Strength();
        // Hides the fixture's proto: here the effects come from the food loaded, not from a
        // prototype filled in by the test.
        const Shared<ConsumableProto> proto =
            ResourceManager::Load<ConsumableProto>(std::string("Entities/Consumable/") + food, ".asset");
        ASSERT_TRUE(proto);
        for (const EffectProtoRef& effect : proto->Effects())
            Begin(effect.Get());
        character->Tick(0);
        EXPECT_LT(character->HungerAddiction()->Value(), HungerAddiction::ActiveThreshold);
        EXPECT_EQ(character->Stats().Strength(), starving + 1);
    }
}

TEST_F(EffectTest, TheVirusOfTheDeepGrantsAStatPointAndAnAchievement)
{
    proto->_applyers = {
        Applyer(Applyer::ApplyerType::JetVirus, 0, Mode::Minute, Applyer::ApplyerValueType::Number, {0})};
    // Clears earlier messages, so the achievement found below was announced by this effect.
    TakeInfos();
    Begin(proto);
    EXPECT_EQ(character->ProtoStats().FreeStatPointsObservable.Value(), 1);
    EXPECT_THAT(TakeInfos(), testing::Contains("Achievement SUPERHUMAN_1 +1"));
}

TEST_F(EffectTest, ARestrictedEffectIsNotBegun)
{
    const Shared<CreatureProto> man = MakeShared<CreatureProto>();
    character->SetCreatureProto(man);
    proto->_genderRestriction = EffectProto::GenderRestriction::ForFemale;
    proto->_applyers = {Dose(10, 0)};
    Begin(proto);
    // A refused effect is not stored, and its undelayed dose is not given either.
    EXPECT_EQ(character->Effects.Count(), 0);
    EXPECT_EQ(DoseNow(), 0);

    proto->_genderRestriction = EffectProto::GenderRestriction::ForMale;
    Begin(proto);
    EXPECT_EQ(character->Effects.Count(), 1);
}

TEST_F(EffectTest, ADrugHooksOnlyThePlayer)
{
    proto->_addiction = EffectProto::AddictionEffect::Drug;
    proto->_applyers = {Dose(10, 0)};
    character->Caps.Set(Character::CharacterCaps::TeamMate);
    Begin(proto);
    // The teammate gets the dose like anyone else, but no risk of addiction; only the later begin
    // as Player sets it, to four hours.
    EXPECT_EQ(DoseNow(), 10);
    EXPECT_EQ(character->DrugAddiction()->RiskTime(), 0);
    character->Caps.Set(Character::CharacterCaps::Player);
    Begin(proto);
    EXPECT_EQ(character->DrugAddiction()->RiskTime(), 4 * Hour);
}

TEST_F(EffectTest, ALoadedEffectDoesNotRepeatWhatItHasDone)
{
    WriteContent("Entities/Effect/Stew.asset.json", R"({"class": "EffectProto", "_applyers": [
        {"_type": "Radiation", "_value": [10]}, {"_type": "Radiation", "_delay": 10, "_value": [100]}]})");
    character->Deserialize(Json::Parse(R"({"effects": [{"proto": "Stew", "timer": "0", "apply": "0"},
        {"proto": "Gone", "timer": "0", "apply": "0"}]})"));
    // An effect whose prototype cannot be found is reported and dropped, and the rest of the save
    // still loads.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gone")));
    EXPECT_EQ(character->Effects.Count(), 1);
    // The save says that actions up to time 0 are done, so the dose of 10 is not repeated. Only
    // the one due at 10 minutes is given, making 100 and not 110, and with nothing left to do the
    // effect ends.
    TickAt(25 * Minute);
    EXPECT_EQ(DoseNow(), 100);
    EXPECT_EQ(character->Effects.Count(), 0);
}

} // namespace

/*
 * Tests how harm and healing change a character's hit points, how effects of one prototype push
 * each other out, and how a loss of memory resets the invested points. The damage received is what
 * is stored, and the hit points are the maximum less that damage, so a change of the maximum moves
 * them as well. The sources of harm share that store but stop at different floors.
 */
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/Effect.h"
#include "rules/effects/EffectProto.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class HealthTest : public test::GameTest {
protected:
    /// Leaves the character with this many hit points of its 31.
    void LeaveHitPoints(int left) { character->SetHP(left); }

    // The player, at average values with a maximum of 31 hit points.
    Shared<Character> character = test::MakeCharacter(Character::CharacterCaps::Player);
};

TEST_F(HealthTest, HitPointsFollowTheirMaximum)
{
    character->ProtoStats().SetPrimaryValue(Primary::Endurance, 9);
    ASSERT_EQ(character->Stats().HitPoints(), 39);
    character->SetHP(25);
    // SetHP works backwards to the damage: 39 - 25 = 14.
    EXPECT_EQ(character->ReceivedDamage.Value(), 14);
    character->ProtoStats().PerksObservable.Add(Perk::SP_HP);
    // The perk lifts the maximum by 10 to 49; with the damage still 14 that leaves 35.
    EXPECT_EQ(character->HP(), 35);
}

TEST_F(HealthTest, HarmIsCappedAtWhatIsLeft)
{
    const std::tuple<int, int, int, bool> radiation[] = {{10, 6, 0, true}, {10, 0, 0, false}};
    for (const auto& [damage, left, after, dealt] : radiation) {
        LeaveHitPoints(left);
        // The result tells whether any damage was dealt, so it is false when no hit points were
        // left to take, although the call asked for 10.
        EXPECT_EQ(character->RadiationDamage(damage), dealt);
        EXPECT_EQ(character->HP(), after);
    }
    // Hunger alone leaves one hit point.
    for (const int left : {6, 1}) {
        LeaveHitPoints(left);
        // With 6 left it takes 5, with 1 left nothing.
        character->HungerDamage(10);
        EXPECT_EQ(character->HP(), 1);
    }
    LeaveHitPoints(6);
    character->ToxicDamage(10);
    EXPECT_EQ(character->HP(), 0);
}

TEST_F(HealthTest, PoisonHealsNoFurtherThanTheDamage)
{
    character->ReceivedDamage.Set(12);
    character->ToxicHeal(5);
    EXPECT_EQ(character->ReceivedDamage.Value(), 7);
    character->ToxicHeal(15);
    // Only 7 of the 15 can be used; the rest is dropped and does not turn into negative damage.
    EXPECT_EQ(character->ReceivedDamage.Value(), 0);
}

TEST_F(HealthTest, ResistanceLetsThroughItsComplement)
{
    const std::tuple<int, float> cases[] = {{30, 70}, {100, 0}, {130, 0}};
    for (const auto& [resistance, dose] : cases) {
        // Doses add up, so each case has to start from nothing.
        character->Radiation()->Reset();
        Modifiers modifiers;
        // The modification is the gap between the wanted and the present resistance, so the total
        // comes out right whatever the base is.
        modifiers.Add(ModifyType::RadiationResistance, resistance - character->Stats().RadiationResistance());
        character->Stats().ApplyModifiers(modifiers);
        character->ApplyRadiation(100, 1000);
        EXPECT_FLOAT_EQ(character->Radiation()->Value(), dose) << resistance;
        // An empty pass takes the modification back; otherwise the next case would measure its gap
        // from a raised resistance.
        character->Stats().ApplyModifiers(Modifiers());
    }
}

TEST_F(HealthTest, AThirdEffectOfOnePrototypeEndsTheOldest)
{
    const Shared<EffectProto> beer = MakeShared<EffectProto>();
    const Shared<EffectProto> bread = MakeShared<EffectProto>();
    std::vector<Shared<Effect>> begun;
    for (const Shared<EffectProto>& proto : {beer, bread, beer, beer}) {
        begun.push_back(MakeShared<Effect>(proto));
        // The call also puts the new effect into the list. The fourth one finds two beers already
        // there and ends the first, while the bread in between is not touched.
        character->RemoveFirstEffectIfNotAloneSame(begun.back());
    }
    EXPECT_THAT(character->Effects.ToVector(), testing::ElementsAre(begun[1], begun[2], begun[3]));

    // Given a prototype, it removes both remaining effects of it.
    character->RemoveEffect(beer);
    EXPECT_THAT(character->Effects.ToVector(), testing::ElementsAre(begun[1]));
    EXPECT_FALSE(character->HasEffect(beer));
    character->BlindLeft().Set(500);
    // Ends blindness too, although that is a timer on the character and not an entry in Effects.
    character->ClearAnyEffects();
    EXPECT_EQ(character->Effects.Count(), 0);
    EXPECT_EQ(character->BlindLeft().Value(), 0);
}

TEST_F(HealthTest, LossOfMemoryTakesBackEveryPointInvested)
{
    CharacterProtoStats& points = character->ProtoStats();
    const int primaries[] = {6, 5, 7, 5, 5, 8, 4};
    for (const Primary primary : engine::EnumValues<Primary>())
        points.SetPrimaryValue(primary, primaries[engine::ToInt(primary)]);
    points.SetSkillBonus(Skill::Lockpick, 12);
    // Points given to NoUse belong to no skill and land in the free skill points.
    points.AddSkilBonus(Skill::NoUse, 3);
    points.SpecLevelObservable.Set(4);
    for (const Perk perk : {Perk::Chaos, Perk::SP_MasterMelee, Perk::SP_HP, Perk::SP_DOG_Bulletproof, Perk::Prologue})
        points.PerksObservable.Add(perk);
    character->ReceivedDamage.Set(5);

    character->Amnesia();
    // The values add up to 40 and each of the seven keeps 1, so 33 come back.
    EXPECT_EQ(points.FreeStatPointsObservable.Value(), 33);
    EXPECT_EQ(points.GetPrimaryValue(Primary::Agility), 1);
    // 12 from Lockpick and the 3 that were free already.
    EXPECT_EQ(points.FreeSkillPointsObservable.Value(), 15);
    EXPECT_EQ(points.GetSkillBonus(Skill::Lockpick), 0);
    EXPECT_EQ(points.FreeSpecPointsObservable.Value(), 6);
    EXPECT_EQ(points.SpecLevelObservable.Value(), 1);
    // The three SP_ perks go, while the other two stay in their order.
    EXPECT_THAT(points.PerksObservable.ToVector(), testing::ElementsAre(Perk::Chaos, Perk::Prologue));
    // Removing SP_HP must also withdraw what it added to the hit points.
    EXPECT_EQ(points.GetPerkModificationObservable(ModifyType::HitPoints).Value(), 0);
    EXPECT_EQ(character->ReceivedDamage.Value(), 0);
}

} // namespace

/*
 * Puts characters to death by script, by another character, by explosion and by loading, and
 * checks what each way leaves behind: events, experience, lost parts, highlights and blood. Simple
 * persons serve where only the record counts, while MakeMan builds a full creature whose skeleton
 * can lose parts. Some results have no direct getter in use here and are read from the saved form
 * instead. Several tests alter the shared world, such as its battle flag, so the state they leave
 * there matters.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/effects/Blood.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;
using KillMode = CharacterComponent::KillMode;

class CharacterDeathTest : public CharacterTest {
protected:
    /// A man of the game's own creature, whose skeleton links every part that can be lost.
    Ref<CharacterComponent> MakeMan(const Vector3& position)
    {
        const Ref<SceneObject> object =
            Build(fmt::format(R"({{"template": "Entities/Creature/BaseMale11", "position": [{}, {}, {}]}})", position.x,
                              position.y, position.z));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        const Shared<Character> character = MakeCharacter(Caps::None);
        character->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
        person->SetEntity(character);
        constexpr int FramesForALoad = 10;
        // The start takes an unknown number of frames, so this waits for IsInited() but gives up
        // after ten. A man that is still not ready is returned all the same, which is why the
        // explosion test asserts it.
        for (int frame = 0; frame < FramesForALoad && !person->IsInited(); ++frame)
            RunFrames(1);
        return person;
    }

    static int GoreMask(CharacterComponent& body)
    {
        Json saved = Json::Object();
        body.OnSerialize(saved);
        // The key is left out for a whole body, so a missing key counts as a mask of 0.
        return saved.Has("gorePartMask") ? saved["gorePartMask"].AsInt() : 0;
    }

    // Filled in by the kill event's callback. The dead flag is taken inside the callback, to tell
    // whether the record was already dead when the event was raised.
    struct KillCounter {
        int kills = 0;
        bool deadAtTheEvent = false;
        Ref<CharacterComponent> lastKiller;
    };
};

TEST_F(CharacterDeathTest, ADeathHappensOnceAndOnlyTheModesEffectsFollow)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    RunFrames(1);
    Character& record = *person->GetCharacter();
    KillCounter counter;
    Game::World()->gameEvents().onCharacterKillEvent.Add(
        this, [&counter](const Ref<CharacterComponent>& victim, const Ref<CharacterComponent>& killer) {
            ++counter.kills;
            counter.deadAtTheEvent = victim && victim->GetCharacter()->InDead();
            counter.lastKiller = killer;
        });

    // This mode ends the life quietly: hit points go to 0 and the special dead mode is set, but
    // neither the event nor the blood follows.
    person->Kill(KillMode::SetAsDead);
    EXPECT_TRUE(record.InDead());
    EXPECT_TRUE(record.SecialDeadMode());
    EXPECT_EQ(record.HP(), 0);
    EXPECT_EQ(counter.kills, 0) << "a death set by a script raises no kill";
    Json saved = Json::Object();
    person->OnSerialize(saved);
    EXPECT_EQ(saved["bloodValue"].AsString(), "false") << "and leaves no blood";

    const Ref<CharacterComponent> other = MakePerson(Caps::None, {5, 0, 1});
    RunFrames(1);
    // Only this first call counts. The second Dead and the Kill find a dead character, so the
    // count stays 1 and the killer stays the one given here.
    other->Dead(person.Get(), CharacterComponent::regularKillMode);
    other->Dead(person.Get(), CharacterComponent::regularKillMode);
    other->Kill(CharacterComponent::regularKillMode);
    // Read after the death, so the comparison covers the later hit alone.
    const int hp = other->GetCharacter()->HP();
    other->Damage(50, person->GetTransform().Position(), *person, 0, DamageTypeParam::Normal, 0);
    EXPECT_EQ(other->GetCharacter()->HP(), hp) << "a later bullet finds a body past harm";
    EXPECT_EQ(counter.kills, 1);
    EXPECT_TRUE(counter.deadAtTheEvent);
    EXPECT_EQ(counter.lastKiller, person);
    EXPECT_FALSE(other->GetCharacter()->SecialDeadMode());
}

TEST_F(CharacterDeathTest, ThePlayersShareOfTheDamagePaysItsShareOfTheExperienceAndNothingForATeamMate)
{
    Game& game = *Game::World();
    game.battle().mInBattle = true;
    struct Case {
        Caps caps;
        /// Of the hit points.
        int percentDealt;
        bool pays;
    };
    // The 250 percent row shows that the share is capped: more damage than there were hit points
    // still pays the full worth, not two and a half times as much.
    const Case cases[] = {
        {Caps::None, 100, true}, {Caps::None, 250, true}, {Caps::None, 0, false}, {Caps::TeamMate, 100, false}};
    for (const Case& test : cases) {
        const Ref<CharacterComponent> person = MakePerson(test.caps);
        RunFrames(1);
        Character& record = *person->GetCharacter();
        // Lifts the worth well away from 0, so that a payment can't be mistaken for none. The
        // worth is read after this in each round.
        record.CharProto()->Stats.ExperiencePointsObservable.Inc(300);
        const int worth = record.CharProto()->Stats.ExperiencePointsObservable.Value();
        const int hitPoints = record.Stats().HitPoints();
        // With 40 hit points, 250 percent gives a player's damage of 100.
        record.SetDamageFromPlayer(hitPoints * test.percentDealt / 100);
        // Starts the sum anew, as the check below compares it with the worth of this round's
        // character alone.
        game.experienceDataHolder().Init(0);
        person->Kill(CharacterComponent::regularKillMode);
        EXPECT_EQ(game.experienceDataHolder().GetBattleExp(), test.pays ? worth : 0)
            << engine::EnumName(test.caps) << " " << test.percentDealt;
        EXPECT_EQ(record.Caps.Value(), Caps::None) << "a team mate that dies leaves the party";
    }
    game.battle().mInBattle = false;
}

TEST_F(CharacterDeathTest, AnExplosionTakesOffOnePartAndTheBodyKeepsTheStumpsWhenLoaded)
{
    const Ref<CharacterComponent> man = MakeMan({1, 0, 1});
    const Ref<CharacterComponent> bomber = MakePerson(Caps::None, {9, 0, 1});
    RunFrames(1);
    ASSERT_TRUE(man && man->IsInited());
    // Which part is lost is left to chance; a fixed seed gives the same choice on each run.
    engine::Random::Seed(5);
    man->Damage(man->GetCharacter()->HP() + 10, bomber->GetTransform().Position(), *bomber, 0,
                DamageTypeParam::Explosion, 0);
    EXPECT_TRUE(man->GetCharacter()->InDead());
    const int mask = GoreMask(*man);
    EXPECT_NE(mask, 0);
    // Parts are single bits in the low five, so no bit above them may be set.
    EXPECT_EQ(mask & ~0b11111, 0);

    // The parts come back as the loaded body takes its dead pose.
    const Ref<CharacterComponent> again = MakeMan({5, 0, 1});
    ASSERT_TRUE(again);
    // The saved mask has to be read before OnDead, which is where the loaded body gets its stumps.
    again->OnDeserialized(
        Json::Parse(fmt::format(R"({{"gorePartMask": "{}"}})", engine::ToInt(CharacterComponent::BodyPart::Head))));
    again->OnDead(true);
    const Ref<Transform> head = again->GetSkeleton()->HeadLink;
    // The bone of the lost part is shrunk to a hundredth rather than removed.
    EXPECT_FLOAT_EQ(head->LocalScale().x, 0.01f);
    const SceneObject* neck = head->GetSceneObject().Parent();
    ASSERT_NE(neck, nullptr);
    // The model hangs at the bone's parent, since a child of the shrunken link would shrink along
    // with it.
    EXPECT_NE(neck->Find("head"), nullptr) << "the severed head model hangs at the neck";
}

TEST_F(CharacterDeathTest, ABodyWithoutTheBoneOfALostPartIsReportedAndKeepsTheRest)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    RunFrames(1);
    // Drops the warnings of the setup, so that the one checked below comes from the lost limb.
    TakeWarnings();
    person->SpawnGoreLimb(false, CharacterComponent::BodyPart::LeftLeg);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("no bone")));
    // The part is not entered in the mask when its bone is missing, so a save would not claim it
    // as lost.
    EXPECT_EQ(GoreMask(*person), 0);
}

TEST_F(CharacterDeathTest, TheDeadLoseThePlayersHighlight)
{
    const Ref<CharacterComponent> player = MakePerson(Caps::Player);
    const Ref<CharacterComponent> foe = MakePerson(Caps::None, {5, 0, 1});
    RunFrames(1);
    const Ref<PlayerControl> control = Game::World()->Player();
    ASSERT_TRUE(control && control->Selection());
    PlayerSelection& selection = *control->Selection();
    selection.ShowTargetHighlight(*foe);
    // Proves that the highlight was there; otherwise the last check would pass even if the death
    // removed nothing.
    ASSERT_TRUE(selection.HasHighlight(*foe));
    foe->Kill(CharacterComponent::regularKillMode);
    EXPECT_FALSE(selection.HasHighlight(*foe));
}

TEST_F(CharacterDeathTest, ABloodPoolFadesInUnderAFreshCorpseAndIsThereAtOnceUnderALoadedOne)
{
    for (const bool loaded : {false, true}) {
        const Ref<CharacterComponent> person = MakePerson(Caps::None);
        RunFrames(1);
        // The argument tells whether the body comes from a save. It has to be given before
        // OnBlood, whose pool fades in only for a fresh death.
        person->OnDead(loaded);
        person->OnBlood(MakeShared<engine::Template>("Pool"));
        const Ref<SceneObject> pool = person->GetSceneObject().Find("Pool");
        ASSERT_TRUE(pool) << loaded;
        EXPECT_EQ(static_cast<bool>(pool->GetComponent<BloodBloobFadeOut>()), !loaded) << loaded;
    }
}

} // namespace
} // namespace Zelk::test

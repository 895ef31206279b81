/*
 * Drives fighters through turn begin, turn end, the end of a battle and pursuit, and checks the
 * points, health, stun and queue order that result. Some tests call TurnBegin or TurnEnd on a
 * fighter directly; others go through Queue(), where ToBattle, NextTurn or UnRegister moves the
 * turns along. Where the hooks themselves matter, Record puts a TurnsRecorder in as the fighter's
 * controller, and its counters tell how far a turn got. Health, stun and points are set by hand
 * after a frame has run, so nothing that frame does can change them.
 */
#include "combat/battle/BattleTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "rules/effects/EffectProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/control/CharacterControl.h"

#include <utility>

namespace Zelk::test {
namespace {

/// Counts the turn hooks; with `animate` the first update of a turn starts an animation to wait for.
class TurnsRecorder final : public CharacterControl {
public:
    static void Describe(engine::Type<TurnsRecorder>&) {}

    void OnTurnBegin() override { ++begun; }
    void OnTurnUpdate() override
    {
        ++updates;
        // The counter is not reset between turns, so a recorder starts one animation in its life.
        // The second update starts none, which lets a turn without points come to its end.
        if (animate && updates == 1)
            GetCharacterComponent()->WaitAnimation();
    }
    void OnTurnEnd() override
    {
        ++ended;
        // The field is emptied before UnRegister runs. Should that call lead back into this hook,
        // as it may when the leaver is the one whose turn is ending, it finds null and nobody is
        // unregistered twice.
        if (const Ref<CharacterComponent> leaving = std::exchange(leaver, nullptr))
            Game::World()->battle().UnRegister(*leaving);
    }
    void OnBattleEnd() override { ++battleEnds; }

    bool animate = false;
    /// Leaves the battle as this character's turn ends, as one killed by a blow of it.
    Ref<CharacterComponent> leaver;
    // These are running totals over the recorder's life, and the tests compare them with absolute
    // numbers. Attach the recorder before the first hook it should count.
    int begun = 0;
    int updates = 0;
    int ended = 0;
    int battleEnds = 0;
};

class CharacterTurnsTest : public BattleTest {
protected:
    // The fixture is built anew for each test, so the type is registered before Record adds it as
    // a component, and again for every test in the same process.
    CharacterTurnsTest() { engine::Types::Register<TurnsRecorder>(); }

    Ref<TurnsRecorder> Record(const Ref<CharacterComponent>& fighter)
    {
        Ref<TurnsRecorder> recorder = fighter->GetSceneObject().AddComponent<TurnsRecorder>();
        // The recorder learns its character before it becomes the controller, because OnTurnUpdate
        // asks for that character.
        recorder->SetCharacterComponent(fighter);
        fighter->SetController(recorder);
        return recorder;
    }

    // The tests call this before they run the first frame, so the perks are in place when that
    // frame comes.
    static void AddPerks(const Ref<CharacterComponent>& fighter, std::initializer_list<Perk> perks)
    {
        for (const Perk perk : perks)
            fighter->GetCharacter()->ProtoStats().PerksObservable.Add(perk);
    }
};

TEST_F(CharacterTurnsTest, HealPerksHealDeepWoundsMoreAndEachJudgesTheHealthItFinds)
{
    struct Case {
        std::initializer_list<Perk> perks;
        int hp;
        // Health after TurnBegin, not the amount gained: 14 gains 15 and ends at 29.
        int healed;
    };
    // 31 hit points: below 15 is a deep wound, below 20 a light one.
    const Case cases[] = {
        {{Perk::SP_MeleeHeal}, 14, 29},
        {{Perk::SP_MeleeHeal}, 15, 25},
        {{Perk::SP_DOG_Heal}, 19, 29},
        {{Perk::SP_MeleeHeal}, 20, 20},
        {{Perk::SP_MeleeHeal, Perk::SP_DOG_Heal}, 2, 27},
        {{Perk::SP_MeleeHeal, Perk::SP_DOG_Heal}, 10, 25},
        {{}, 2, 2},
    };
    // With both perks the second judges what the first left. From 2 the first adds 15 for a deep
    // wound, making 17, and the second adds 10 for a light one, making 27. From 10 the first
    // reaches 25, where the second finds no wound.
    for (const Case& test : cases) {
        const Ref<CharacterComponent> fighter = Fighter("Fighter", 10);
        AddPerks(fighter, test.perks);
        RunFrames(1);
        Character& character = *fighter->GetCharacter();
        // The table is worked out for this maximum; with another one the bounds would move, so the
        // test stops here.
        ASSERT_EQ(character.Stats().HitPoints(), 31);
        character.SetHP(test.hp);
        fighter->TurnBegin();
        EXPECT_EQ(character.HP(), test.healed) << "from " << test.hp << " with " << test.perks.size() << " perks";
        // The row without perks gets 7 as well, so healing costs no points.
        EXPECT_EQ(character.AP(), 7) << test.hp;
        engine::Destroy(fighter);
    }
}

TEST_F(CharacterTurnsTest, AStunnedCharacterLosesItsTurnsAndGetsUpWithTwoPointsLess)
{
    struct Case {
        int stun;
        int lowHealthPerks;
        int stunAfter;
        int ap;
        bool wakes;
    };
    // A stun of 2 drops to 1 and the turn is lost with 0 points. A stun of 1 drops to 0 and the
    // fighter gets up with 7 - 2 = 5, and the perks add nothing to that turn. Without a stun each
    // perk adds 2: one gives 9, two give 11.
    const Case cases[] = {
        {2, 0, 1, 0, false}, {1, 0, 0, 5, true}, {1, 2, 0, 5, true}, {0, 2, 0, 11, false}, {0, 1, 0, 9, false},
    };
    for (const Case& test : cases) {
        const Ref<CharacterComponent> fighter = Fighter("Fighter", 10);
        if (test.lowHealthPerks > 0)
            AddPerks(fighter, {Perk::SP_MeleeAP});
        if (test.lowHealthPerks > 1)
            AddPerks(fighter, {Perk::SP_DOG_AP});
        RunFrames(1);
        Character& character = *fighter->GetCharacter();
        // The perks here help a wounded fighter, and 10 of 31 hit points is low enough for both.
        character.SetHP(10);
        character.SetStunLeft(test.stun);
        character.SetSaveAP(3);
        // Cleared first, so that a trigger seen afterwards was set by this TurnBegin.
        fighter->GetAnimator()->ResetTrigger("Wakeup");
        fighter->TurnBegin();
        EXPECT_EQ(character.StunLeft(), test.stunAfter) << test.stun;
        EXPECT_EQ(character.AP(), test.ap) << test.stun << " " << test.lowHealthPerks;
        EXPECT_EQ(fighter->GetAnimator()->GetBool("Wakeup"), test.wakes) << test.stun;
        // Points put aside are gone after any of these turn begins, even one lost to a stun.
        EXPECT_EQ(character.SaveAP(), 0);
        EXPECT_EQ(fighter->HasStun(), test.stunAfter > 0);
        engine::Destroy(fighter);
    }
}

TEST_F(CharacterTurnsTest, TheTurnWaitsForAnAnimationEvenWithoutPoints)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 8);
    RunFrames(1);
    MakePlayer(player);
    const Ref<TurnsRecorder> recorder = Record(player);
    recorder->animate = true;
    Hold(enemy);
    Queue().ToBattle(*player, false);
    Queue().Register(*enemy);
    // The turn has begun before any frame ran, so the points can be taken away while it is under
    // way.
    EXPECT_EQ(recorder->begun, 1);
    // Without points the turn would pass on by itself; what holds it below is the wait for the
    // animation.
    player->GetCharacter()->SetAP(0);
    RunFrames(3);
    ASSERT_EQ(recorder->updates, 1) << "the controller acts only while the body is idle";
    EXPECT_TRUE(Queue().IsOwnTurn(*player));
    EXPECT_FALSE(player->IsIdle());

    // Ends the wait. The controller gets one more update, and then the turn goes to the enemy.
    player->AnimReady();
    RunFrames(3);
    EXPECT_TRUE(Queue().IsOwnTurn(*enemy));
    EXPECT_EQ(recorder->updates, 2);
    EXPECT_EQ(recorder->ended, 1);
}

TEST_F(CharacterTurnsTest, SomeoneLeavingAsATurnEndsDoesNotHoldTheQueue)
{
    const Ref<CharacterComponent> a = Fighter("A", 16);
    const Ref<CharacterComponent> b = Fighter("B", 14);
    const Ref<CharacterComponent> c = Fighter("C", 10);
    RunFrames(1);
    Queue().ToBattle(*a, false);
    Queue().Register(*b);
    Queue().Register(*c);
    Queue().NextTurn();
    ASSERT_EQ(Order(), "A *B C");

    // A stands before B, so its going shifts the places behind it just as the queue moves on from
    // B. C must still come next, neither skipped nor given a second turn.
    Record(b)->leaver = a;
    Queue().NextTurn();
    EXPECT_EQ(Order(), "B *C");
    EXPECT_EQ(AP(c), 7);

    // Here the leaver is the one whose turn is ending, so the queue wraps round to B, who gets
    // fresh points.
    Record(c)->leaver = c;
    Queue().NextTurn();
    EXPECT_EQ(Order(), "*B") << "the one whose turn ended went, and its going began the next turn";
    EXPECT_EQ(AP(b), 7);
}

TEST_F(CharacterTurnsTest, PanicIsCountedInEndedTurns)
{
    const Ref<CharacterComponent> fighter = Fighter("Fighter", 10);
    RunFrames(1);
    Character& character = *fighter->GetCharacter();
    character.SetPanicLeft(2);
    character.SetAP(4);
    fighter->TurnEnd();
    EXPECT_EQ(character.AP(), 0);
    EXPECT_EQ(character.PanicLeft(), 1);
    fighter->TurnEnd();
    // The count has already reached 0 by now; a further turn end must leave it there and not take
    // it below.
    fighter->TurnEnd();
    EXPECT_EQ(character.PanicLeft(), 0);
}

TEST_F(CharacterTurnsTest, TheEndOfABattleWakesTheStunnedAndForgetsPutAsidePoints)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> mate = Fighter("Mate", 10, Caps::TeamMate);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 10);
    RunFrames(1);
    MakePlayer(player);
    const Ref<TurnsRecorder> recorder = Record(mate);
    Queue().ToBattle(*player, false);
    Queue().Register(*mate);
    Queue().Register(*enemy);
    // A stun of 3 would outlast several turns, so its absence later shows that the end of the
    // battle cleared it.
    mate->GetCharacter()->SetStunLeft(3);
    mate->GetCharacter()->SetSaveAP(4);
    enemy->GetCharacter()->SetStunLeft(3);

    // With the last opponent gone just the party is left, and that ends the battle.
    Queue().UnRegister(*enemy);
    EXPECT_FALSE(Queue().InBattle());
    EXPECT_EQ(recorder->battleEnds, 1);
    EXPECT_EQ(recorder->ended, 1) << "those left are told their turn is over";
    EXPECT_FALSE(mate->HasStun());
    EXPECT_TRUE(mate->GetAnimator()->GetBool("Wakeup"));
    EXPECT_EQ(mate->GetCharacter()->SaveAP(), 0);
    EXPECT_TRUE(enemy->HasStun()) << "only the party is woken";

    enemy->ResetStun(false);
    EXPECT_FALSE(enemy->HasStun());
    // The flag is set on the character alone, without the queue, to show that ResetStun(true)
    // clears it too.
    enemy->GetCharacter()->SetInBattle(true);
    enemy->ResetStun(true);
    EXPECT_FALSE(enemy->InBattle());
}

TEST_F(CharacterTurnsTest, AnAttackedCharacterPursuesAndAFactionlessOneRemembersItsAttacker)
{
    const Ref<CharacterComponent> attacker = Fighter("Attacker", 10, Caps::Player);
    const Ref<CharacterComponent> loner = Fighter("Loner", 10);
    const Ref<CharacterComponent> mate = Fighter("Mate", 10, Caps::TeamMate);
    RunFrames(1);

    loner->HotPursuit(&*attacker);
    EXPECT_EQ(loner->GetCharacter()->HotPursuit(), 4);
    // The attacker is remembered by name, not by reference.
    EXPECT_TRUE(loner->GetCharacter()->battleTargets.Contains("Attacker"));
    EXPECT_FALSE(Queue().InBattle()) << "nobody of a faction is drawn in";

    mate->HotPursuit(&*attacker);
    EXPECT_EQ(mate->GetCharacter()->HotPursuit(), 0) << "the party is never in pursuit";

    const Ref<CharacterComponent> summoned = Fighter("Summoned", 10);
    summoned->HotPursuit(nullptr);
    EXPECT_EQ(summoned->GetCharacter()->HotPursuit(), 4);
    EXPECT_EQ(summoned->GetCharacter()->battleTargets.Count(), 0) << "without an attacker nobody is remembered";
}

TEST_F(CharacterTurnsTest, AnAttackedCharacterDrawsItsFactionAroundItIntoTheBattle)
{
    const Ref<CharacterComponent> attacker = Fighter("Attacker", 10, Caps::Player);
    const Ref<CharacterComponent> guard = Fighter("Guard", 10);
    const Ref<CharacterComponent> comrade = Fighter("Comrade", 10);
    const Ref<CharacterComponent> outsider = Fighter("Outsider", 10);
    guard->GetCharacter()->SetFraction("Wardens");
    comrade->GetCharacter()->SetFraction("Wardens");
    outsider->GetCharacter()->SetFraction("Drifters");
    // Nobody looks for a fight by itself: only the attack draws them in.
    for (const Ref<CharacterComponent>& watcher : {guard, comrade, outsider})
        watcher->SetAIBehavior(CharacterProto::AIBehavior::Passive, false);
    RunFrames(2);

    guard->HotPursuit(&*attacker);
    EXPECT_TRUE(Queue().InBattle());
    EXPECT_TRUE(comrade->InBattle());
    EXPECT_EQ(comrade->GetCharacter()->HotPursuit(), 4);
    EXPECT_FALSE(outsider->InBattle());
    EXPECT_EQ(outsider->GetCharacter()->HotPursuit(), 0);
    EXPECT_FALSE(attacker->InBattle()) << "the attacker's own side is not summoned";
    // Unlike the loner of the test above, a member of a faction keeps no list of its own.
    EXPECT_TRUE(guard->GetCharacter()->battleTargets.Count() == 0);
}

TEST_F(CharacterTurnsTest, AnEffectBeginsOnARollBelowItsChanceAndThePartysUseIsCounted)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    RunFrames(1);
    Character& character = *player->GetCharacter();
    // A chance of 0 means that the effect begins without fail, not that it never does. With 30, a
    // roll of 29 begins it and a roll of 30 does not.
    for (const int chance : {0, 100, 30, 30, 30, 30, 30, 30}) {
        const Shared<EffectProto> proto = MakeShared<EffectProto>();
        proto->SetName("Ciggy");
        proto->_chance = chance;
        // Looks ahead at the next roll and then puts the generator back, so BeginEffect draws the
        // same number. This works as long as its first draw covers the same range.
        const Random::State state = Random::GetState();
        const int roll = Random::Range(0, 100);
        Random::SetState(state);
        // Read again in every round, because the counter keeps what earlier rounds added.
        const std::int64_t smoked = character.results().GetData(CharacterResults::Data::Ciggy);

        player->BeginEffect(proto, player.Get());
        const bool begun = chance <= 0 || roll < chance;
        EXPECT_EQ(player->HasEffect(proto), begun) << chance << " rolled " << roll;
        EXPECT_EQ(character.results().GetData(CharacterResults::Data::Ciggy), smoked + (begun ? 1 : 0));
        player->RemoveEffect(proto);
        EXPECT_FALSE(player->HasEffect(proto));
    }
}

} // namespace
} // namespace Zelk::test

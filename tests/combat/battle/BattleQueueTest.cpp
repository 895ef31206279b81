/*
 * Plays small staged fights and checks the battle's turn queue: who acts, in which order, with how
 * many points, and when the battle ends. Fighters are placed first and given a frame to start;
 * then ToBattle opens the fight with its first actor, Register adds the others, and NextTurn or
 * UnRegister moves the turn on. Some tests step the queue by hand, others run frames so that the
 * battle's own update does it. The queue belongs to the game world, and Order, AP and the world
 * clock show what each step changed.
 */
#include "combat/battle/BattleTest.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/save/SaveGameLogic.h"
#include "game/time/WorldTime.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "support/InLevel.h"

namespace Zelk::test {
namespace {

// Adds nothing to BattleTest; it gives these tests a suite name of their own.
class BattleQueueTest : public BattleTest {};

TEST_F(BattleQueueTest, TurnOrderIsSequenceFirstThenTheHigherNameHashAndNeverATie)
{
    // Which name hashes higher is asked at run time, so the expected order holds whatever values
    // the hash function yields.
    const std::string low = engine::Text::Hash("Abel") < engine::Text::Hash("Cain") ? "Abel" : "Cain";
    const std::string high = low == "Abel" ? "Cain" : "Abel";
    const Ref<CharacterComponent> fast = Fighter("Fast", 12);
    const Ref<CharacterComponent> lowHash = Fighter(low, 10);
    const Ref<CharacterComponent> highHash = Fighter(high, 10);
    // Same name and same Sequence as highHash, so neither key can tell the two apart.
    const Ref<CharacterComponent> twin = Fighter(high, 10);
    RunFrames(1);
    ASSERT_EQ(fast->GetCharacter()->Stats().Sequence(), 12);
    struct Case {
        Ref<CharacterComponent> lhs;
        Ref<CharacterComponent> rhs;
        int result;
    };
    // With equal keys the result is 1 from both sides, never 0: neither twin claims to go before
    // the other.
    const Case cases[] = {
        {fast, lowHash, -1},    {lowHash, fast, 1},  {highHash, lowHash, -1},
        {lowHash, highHash, 1}, {highHash, twin, 1}, {twin, highHash, 1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Battle::Compare(*test.lhs, *test.rhs), test.result)
            << test.lhs->GetSceneObject().Name() << " against " << test.rhs->GetSceneObject().Name();
    }

    // Registered slowest first, so the expected order can come only from sorting. No battle has
    // been started, hence no star in the text.
    Queue().Register(*lowHash);
    Queue().Register(*highHash);
    Queue().Register(*fast);
    EXPECT_EQ(Order(), "Fast " + high + " " + low);
}

TEST_F(BattleQueueTest, TheStarterActsFirstAndTheOthersFollowFromItsPlace)
{
    // The lowest Sequence of the three opens the battle, which shows that the starter's place does
    // not depend on speed.
    const Ref<CharacterComponent> slow = Fighter("Slow", 6, Caps::Player);
    const Ref<CharacterComponent> quick = Fighter("Quick", 14);
    const Ref<CharacterComponent> middle = Fighter("Middle", 10);
    RunFrames(1);
    const std::int64_t start = Game::World()->worldTime().Time();

    Queue().ToBattle(*slow, false);
    Queue().Register(*quick);
    Queue().Register(*middle);
    EXPECT_TRUE(Queue().InBattle());
    EXPECT_EQ(Order(), "*Slow Quick Middle") << "those still to act are sorted behind the current one";
    EXPECT_TRUE(Queue().IsOwnTurn(*slow));
    EXPECT_EQ(AP(slow), 7);
    EXPECT_EQ(AP(quick), 0) << "joining takes the points away until the turn";
    EXPECT_TRUE(quick->InBattle());

    Queue().NextTurn();
    EXPECT_EQ(Order(), "Slow *Quick Middle");
    EXPECT_EQ(AP(slow), 0);
    EXPECT_EQ(AP(quick), 7);
    Queue().NextTurn();
    Queue().NextTurn();
    EXPECT_EQ(Order(), "*Slow Quick Middle") << "the cycle wraps to the front";
    // Each of the three NextTurn calls costs one TurnTime, the wrap to the front included. The
    // clock was read before ToBattle, so starting and joining are shown to cost nothing.
    EXPECT_EQ(Game::World()->worldTime().Time() - start, 3 * Battle::TurnTime);
}

TEST_F(BattleQueueTest, ANewcomerIsSortedAmongThoseStillToActAndAReturnerActsLast)
{
    const Ref<CharacterComponent> a = Fighter("A", 16);
    const Ref<CharacterComponent> b = Fighter("B", 14);
    const Ref<CharacterComponent> c = Fighter("C", 10);
    const Ref<CharacterComponent> newcomer = Fighter("New", 12);
    const Ref<CharacterComponent> early = Fighter("Early", 20);
    RunFrames(1);
    Queue().ToBattle(*a, false);
    Queue().Register(*b);
    Queue().Register(*c);
    Queue().NextTurn();
    ASSERT_EQ(Order(), "A *B C");

    // B is current at index 1, so sorting begins behind it: Early (20), New (12), C (10). Early is
    // faster than A (16) and B (14) and still goes behind both.
    Queue().Register(*newcomer);
    Queue().Register(*early);
    EXPECT_EQ(Order(), "A *B Early New C") << "who has acted keeps its place, however fast the newcomer";

    // A stood before the current one, so the index must drop from 1 to 0 with it, or the turn
    // would slip from B to Early.
    Queue().UnRegister(*a);
    EXPECT_FALSE(a->InBattle());
    EXPECT_EQ(Order(), "*B Early New C");
    // A's 16 would put it between Early and New if it were sorted. Placed before B instead, it
    // waits until Early, New and C have acted, and B's index moves back to 1.
    Queue().Register(*a);
    EXPECT_EQ(Order(), "A *B Early New C") << "back just before the current one";
    EXPECT_TRUE(Queue().IsOwnTurn(*b));
}

TEST_F(BattleQueueTest, RemovingTheCurrentOnePassesTheTurnWithoutTime)
{
    // None of the three belongs to the player's party, so the battle goes on even when a single
    // one is left.
    const Ref<CharacterComponent> a = Fighter("A", 16);
    const Ref<CharacterComponent> b = Fighter("B", 14);
    const Ref<CharacterComponent> c = Fighter("C", 10);
    RunFrames(1);
    Queue().ToBattle(*a, false);
    Queue().Register(*b);
    Queue().Register(*c);
    Queue().NextTurn();
    ASSERT_EQ(Order(), "A *B C");
    // Read after NextTurn, which costs time itself; from here on only removals happen.
    const std::int64_t start = Game::World()->worldTime().Time();

    // C slides into index 1, the place B held, and gets its points at once as if the turn had been
    // passed to it.
    Queue().UnRegister(*b);
    EXPECT_EQ(Order(), "A *C");
    EXPECT_EQ(AP(b), 0);
    EXPECT_EQ(AP(c), 7);
    // Index 1 now lies past the end of a queue of one, so the turn goes to index 0.
    Queue().UnRegister(*c);
    EXPECT_EQ(Order(), "*A") << "the last of the cycle wraps to the front";
    EXPECT_EQ(AP(a), 7);
    EXPECT_EQ(Game::World()->worldTime().Time(), start);
}

TEST_F(BattleQueueTest, TheBattleEndsWhenOnlyThePartyIsLeft)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> mate = Fighter("Mate", 10, Caps::TeamMate);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 10);
    const Ref<CharacterComponent> stranger = Fighter("Stranger", 10);
    RunFrames(1);
    // Both orders of leaving are tried. The second pass reuses the same fighters, so it also shows
    // that an ended battle can be followed by a new one.
    for (const bool strangerLeavesFirst : {false, true}) {
        Queue().ToBattle(*player, false);
        Queue().Register(*mate);
        Queue().Register(*enemy);
        Queue().Register(*stranger);
        Queue().UnRegister(strangerLeavesFirst ? *stranger : *enemy);
        EXPECT_TRUE(Queue().InBattle()) << "anyone outside the party keeps it going, hostile or not";
        Queue().UnRegister(strangerLeavesFirst ? *enemy : *stranger);
        EXPECT_FALSE(Queue().InBattle()) << strangerLeavesFirst;
        EXPECT_EQ(Order(), "");
        EXPECT_EQ(Queue().QueueIndex(), -1);
        EXPECT_FALSE(player->InBattle());
        EXPECT_FALSE(mate->InBattle());
    }
}

TEST_F(BattleQueueTest, ASequencePerkGivesAHalfTurnRightAfterEachTurn)
{
    const Ref<CharacterComponent> quick = Fighter("Quick", 14);
    const Ref<CharacterComponent> other = Fighter("Other", 10);
    quick->GetCharacter()->ProtoStats().PerksObservable.Add(Perk::SP_Sequence);
    RunFrames(1);
    // The fighter without the perk starts, so that Quick's full turn is reached through NextTurn
    // in both cycles.
    Queue().ToBattle(*other, false);
    Queue().Register(*quick);
    ASSERT_EQ(Order(), "*Other Quick");

    for (int cycle = 0; cycle < 2; ++cycle) {
        Queue().NextTurn();
        EXPECT_EQ(Order(), "Other *Quick") << cycle;
        EXPECT_EQ(AP(quick), 7) << cycle;
        // The turn stays with Quick at half its points, 7 / 2 rounded down to 3. The bonus turn
        // earns no further bonus: the next call moves on to Other.
        Queue().NextTurn();
        EXPECT_EQ(Order(), "Other *Quick") << "the bonus turn, cycle " << cycle;
        EXPECT_EQ(AP(quick), 3) << cycle;
        Queue().NextTurn();
        EXPECT_EQ(Order(), "*Other Quick") << cycle;
    }
    TakeInfos();
}

TEST_F(BattleQueueTest, AFrameEndsTheTurnOnceThePointsAreSpent)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 8);
    RunFrames(1);
    MakePlayer(player);
    Hold(enemy);
    Queue().ToBattle(*player, false);
    Queue().Register(*enemy);
    RunFrames(5);
    EXPECT_TRUE(Queue().IsOwnTurn(*player)) << "points are left";

    // From here no one calls NextTurn; the frame's update must notice the empty points and pass
    // the turn.
    player->GetCharacter()->SetAP(0);
    RunFrames(1);
    EXPECT_TRUE(Queue().IsOwnTurn(*enemy));

    enemy->GetCharacter()->SetAP(0);
    RunFrames(1);
    EXPECT_TRUE(Queue().IsOwnTurn(*player)) << "round to the front";
    EXPECT_EQ(AP(player), 7);
}

TEST_F(BattleQueueTest, TenRoundsWithoutABlowEndTheBattleAndABlowCountsThemAfresh)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 8);
    RunFrames(1);
    MakePlayer(player);
    Hold(enemy);
    Queue().ToBattle(*player, false);
    Queue().Register(*enemy);
    // Counted in turns: ten rounds of two fighters.
    constexpr int TenRounds = 20;
    // Nineteen calls, one short of the limit. An odd number of steps from the player leaves the
    // turn with the enemy, who is to strike.
    for (int turn = 1; turn < TenRounds; ++turn)
        Queue().NextTurn();
    ASSERT_TRUE(Queue().IsOwnTurn(*enemy)) << Order();

    // The enemy strikes, and its blow plays out over a frame.
    enemy->WaitAnimation();
    // The frame must run between WaitAnimation and AnimReady, while the blow is still playing, for
    // the battle to see it.
    RunFrames(1);
    enemy->AnimReady();
    // The twentieth call, which would end a battle without blows. The count starts over here, so
    // nineteen more calls keep the battle going and the one after them ends it.
    Queue().NextTurn();
    for (int turn = 1; turn < TenRounds; ++turn)
        Queue().NextTurn();
    EXPECT_TRUE(Queue().InBattle()) << "the blow began the count again";
    Queue().NextTurn();
    EXPECT_FALSE(Queue().InBattle());
    EXPECT_EQ(Order(), "");
    EXPECT_FALSE(player->InBattle());
    EXPECT_FALSE(enemy->InBattle());
}

TEST_F(BattleQueueTest, SwappingTheHandsIsNoBlowAndTenRoundsOfItEndTheBattle)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 8);
    RunFrames(1);
    MakePlayer(player);
    Hold(enemy);
    // A knife in the other hand, as a fighter keeps a grenade that it takes up each turn and puts away again.
    Character& record = *enemy->GetCharacter();
    record.SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
    record.MainItem[1] = LoadPrototype<WeaponProto>("Entities/Weapon/", "ReedKnife")->CreateEntity().As<Weapon>();
    Queue().ToBattle(*player, false);
    Queue().Register(*enemy);
    constexpr int TenRounds = 20;
    for (int turn = 1; turn < TenRounds; ++turn) {
        // The enemy holds the turn at even values, 2 to 18, so it swaps nine times before the
        // limit is reached.
        if (Queue().IsOwnTurn(*enemy)) {
            enemy->SwitchWeapon();
            // Without a playing animation the test would prove nothing, since there would be
            // nothing to mistake for a blow.
            ASSERT_TRUE(enemy->SwitchesWeapon()) << "the swap plays out over an animation";
            RunFrames(1);
            enemy->AnimReady();
        }
        Queue().NextTurn();
    }
    EXPECT_TRUE(Queue().InBattle());
    // The twentieth call ends the battle just as if the enemy had stood idle.
    Queue().NextTurn();
    EXPECT_FALSE(Queue().InBattle()) << "nobody fought for ten rounds";

    // The mark of a swap must not outlive its animation, or real blows after it would go
    // uncounted.
    enemy->WaitAnimation();
    EXPECT_FALSE(enemy->SwitchesWeapon()) << "a later animation is a blow again";
}

TEST_F(BattleQueueTest, UpdateEndsABattleOfOneWithOneMoreTick)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> mate = Fighter("Mate", 10, Caps::TeamMate);
    RunFrames(1);
    MakePlayer(player);
    // The flag is set directly, bypassing ToBattle, to get a battle whose queue holds one party
    // member and no opponent.
    Queue().mInBattle = true;
    Queue().Register(*mate);
    const std::int64_t start = Game::World()->worldTime().Time();
    RunFrames(1);
    EXPECT_FALSE(Queue().InBattle());
    EXPECT_FALSE(mate->InBattle());
    EXPECT_EQ(Order(), "");
    // A lower bound, which leaves room for time that the frame adds by itself.
    EXPECT_GE(Game::World()->worldTime().Time() - start, Battle::TurnTime);
}

TEST_F(BattleQueueTest, ALoadedBattleGoesOnFromThePlayersTurnWithTheSavedPoints)
{
    const Ref<CharacterComponent> player = Fighter("Player", 6, Caps::Player);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 14);
    RunFrames(1);
    MakePlayer(player);
    Json header = Json::Object();
    Queue().mInBattle = true;
    Queue().Serialize(header);
    // The header carries the flag alone, written as a string; the queue's members and their points
    // are not in it.
    EXPECT_EQ(header.ToString(), R"({"inbattle":"true"})");
    // Cleared so that the flag seen after Deserialize must come from the header.
    Queue().mInBattle = false;

    Queue().Deserialize(header);
    EXPECT_TRUE(Queue().InBattle());
    // Values that differ from both a fresh turn's 7 and the 0 that joining normally leaves, so a
    // refill or a reset would show.
    player->GetCharacter()->SetAP(4);
    enemy->GetCharacter()->SetAP(2);
    Queue().Register(*enemy);
    // The player is never registered here; the frame brings it in and gives it the turn, although
    // the enemy, at 14 against 6, stands ahead in the order.
    RunFrames(1);
    EXPECT_EQ(Order(), "Enemy *Player");
    EXPECT_EQ(AP(player), 4);
    EXPECT_EQ(AP(enemy), 2);

    Queue().NextTurn();
    EXPECT_EQ(Order(), "*Enemy Player") << "after the player's turn the queue runs as ever";
    EXPECT_EQ(AP(enemy), 7);

    // A plain boolean is read as well as the string form written above.
    Queue().Deserialize(Json::Parse(R"({"inbattle": false})"));
    EXPECT_FALSE(Queue().InBattle());
}

TEST_F(BattleQueueTest, OnlyABattleWonOnTheFieldWritesTheSurviveSave)
{
    using SaveLoad::SaveGameLogic;
    StandInLevel(*this, "Beginning");
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 10);
    RunFrames(1);
    MakePlayer(player);
    Game::World()->SetGameDifficult(Game::GameDifficult::Survive);

    Queue().ToBattle(*player, false);
    Queue().Register(*enemy);
    // This must come before the won battle below: once that has written the slot, its absence
    // could no longer be checked.
    Queue().UnRegisterAll();
    EXPECT_FALSE(Queue().InBattle());
    EXPECT_FALSE(SaveGameLogic::SaveExist(SaveGameLogic::SurviveSlot)) << "the level is going: the slot stays";

    Queue().ToBattle(*player, false);
    Queue().Register(*enemy);
    // The last outsider leaves, so this battle ends by the ordinary rule, and on this difficulty
    // that writes the slot.
    Queue().UnRegister(*enemy);
    EXPECT_FALSE(Queue().InBattle());
    EXPECT_TRUE(SaveGameLogic::SaveExist(SaveGameLogic::SurviveSlot));
    TakeWarnings();
}

TEST_F(BattleQueueTest, QueriesAskTheQueue)
{
    const Ref<CharacterComponent> a = Fighter("A", 10);
    const Ref<CharacterComponent> b = Fighter("B", 10);
    const Ref<CharacterComponent> dead = Fighter("Dead", 10);
    RunFrames(1);
    EXPECT_FALSE(Queue().InBattleQueue(*a));
    EXPECT_FALSE(Queue().IsOwnTurn(*a));
    a->GetCharacter()->FractionIdx = 3;
    b->GetCharacter()->FractionIdx = 5;
    // Never put on the field or in the queue: InBattleFraction compares its FractionIdx with those
    // of the members. It is false while only A (3) fights and true once B (5) joins.
    const Shared<Character> stranger = MakeCharacter();
    stranger->FractionIdx = 5;

    dead->GetCharacter()->SetInDead(true);
    Queue().ToBattle(*dead, false);
    EXPECT_FALSE(Queue().InBattle()) << "the dead start nothing";

    Queue().ToBattle(*a, false);
    EXPECT_FALSE(Queue().InBattleFraction(*stranger));
    Queue().Register(*b);
    // Registering a member again leaves it with one entry, so it cannot get two turns in a cycle.
    Queue().Register(*b);
    EXPECT_EQ(Order(), "*A B");
    EXPECT_TRUE(Queue().InBattleQueue(*b));
    EXPECT_TRUE(Queue().InBattleFraction(*stranger));
    // Removing someone who is not in the queue changes neither the order nor the turn.
    Queue().UnRegister(*dead);
    EXPECT_EQ(Order(), "*A B");
}

} // namespace
} // namespace Zelk::test

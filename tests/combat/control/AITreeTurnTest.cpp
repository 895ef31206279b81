/*
 * Gives a fighter a behaviour tree that only ends its turn, and checks when the battle lets go of
 * it. With nobody hostile around, the fighter must leave so that the battle can end; with an enemy
 * present it stays and its tree decides. Both tests write the tree first, then create the
 * fighters, and let the player pass at once.
 */
#include "combat/battle/BattleTest.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CharacterProto.h"

namespace Zelk::test {
namespace {

/// A tree that does nothing but end the turn.
constexpr std::string_view RestingTree =
    R"({"entry": "root", "states": {"root": {"class": "BehaviorStateNode", "child": ["rest"]},
        "rest": {"class": "TurnEndNode"}}})";

class AITreeTurnTest : public BattleTest {
protected:
    /// A fighter whose turns follow the resting tree.
    Ref<CharacterComponent> Sleeper(const std::string& name, int sequence)
    {
        Ref<CharacterComponent> fighter = Fighter(name, sequence);
        // The path has no extension, although the content is written with one. It is set before
        // the test runs its first frame, so the tree is known when the fighter starts.
        fighter->GetCharacter()->CharProto()->aiBehaviorTree.path = "Entities/Character/Trees/Resting";
        return fighter;
    }
};

TEST_F(AITreeTurnTest, ACharacterOfATreeWithNobodyToFightLeavesTheBattleSoThatItEnds)
{
    WriteContent("Entities/Character/Trees/Resting.json", RestingTree);
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> sleeper = Sleeper("Sleeper", 8);
    RunFrames(1);
    MakePlayer(player);
    Queue().ToBattle(*player, false);
    Queue().Register(*sleeper);
    // Without points the player's turn passes to the sleeper. No hostility has been set up, so a
    // tree that merely ended turns would keep the battle going round for ever.
    player->GetCharacter()->SetAP(0);
    RunSeconds(1);
    EXPECT_FALSE(Queue().InBattle()) << Order();
    EXPECT_FALSE(sleeper->InBattle());
}

TEST_F(AITreeTurnTest, ACharacterOfATreeWithAnEnemyAroundKeepsToItsTree)
{
    WriteContent("Entities/Character/Trees/Resting.json", RestingTree);
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> sleeper = Sleeper("Sleeper", 8);
    const Ref<CharacterComponent> enemy = Fighter("Enemy", 6);
    RunFrames(1);
    MakePlayer(player);
    Hold(enemy);
    // The only difference from the test above is a hostile pair, sides 3 and 4.
    sleeper->GetCharacter()->FractionIdx = 3;
    enemy->GetCharacter()->FractionIdx = 4;
    Game::World()->relationship().Set(3, 4, -100);
    Queue().ToBattle(*player, false);
    Queue().Register(*sleeper);
    Queue().Register(*enemy);
    player->GetCharacter()->SetAP(0);
    RunFrames(3);
    EXPECT_TRUE(Queue().InBattle());
    // The order is player 10, sleeper 8, enemy 6. The enemy being up shows that the sleeper had
    // its turn and gave it away without leaving.
    EXPECT_TRUE(Queue().IsOwnTurn(*enemy)) << "the tree ended the sleeper's turn: " << Order();
    EXPECT_TRUE(sleeper->InBattle());
}

} // namespace
} // namespace Zelk::test

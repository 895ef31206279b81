/*
 * Plays one turn of a stunned fighter beside the player and checks that the queue takes the turn
 * away rather than waiting for it to become idle.
 */
#include "combat/battle/BattleTest.h"

namespace Zelk::test {
namespace {

class StunnedTurnTest : public BattleTest {};

TEST_F(StunnedTurnTest, ACharacterLyingStunnedLosesItsTurnInsteadOfHoldingTheBattle)
{
    const Ref<CharacterComponent> player = Fighter("Player", 10, Caps::Player);
    const Ref<CharacterComponent> stunned = Fighter("Stunned", 8);
    RunFrames(1);
    MakePlayer(player);
    Hold(stunned);
    Queue().ToBattle(*player, false);
    Queue().Register(*stunned);
    stunned->GetCharacter()->SetStunLeft(3);
    stunned->SetAnimTrigger("Stun");
    RunSeconds(2);
    ASSERT_FALSE(stunned->IsIdle()) << "it lies in the state of the stunned";

    // With 0 points the player's turn passes, and one frame later the stunned fighter is up, its
    // own points already 0.
    player->GetCharacter()->SetAP(0);
    RunFrames(1);
    ASSERT_TRUE(Queue().IsOwnTurn(*stunned));
    EXPECT_EQ(AP(stunned), 0);
    RunFrames(2);
    EXPECT_TRUE(Queue().IsOwnTurn(*player)) << "the lost turn has passed";
    // One lost turn uses up one of the three.
    EXPECT_EQ(stunned->GetCharacter()->StunLeft(), 2);
}

} // namespace
} // namespace Zelk::test

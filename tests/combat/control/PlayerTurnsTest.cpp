/*
 * Puts a player and an opponent into the battle queue and checks that UseAllowed() asks for two
 * action points in the player's own turn. Once the player leaves the queue, the same question is
 * answered yes even with no points.
 */
#include "combat/battle/BattleTest.h"

namespace Zelk::test {
namespace {

class PlayerTurnsTest : public BattleTest {};

TEST_F(PlayerTurnsTest, InTheOwnBattleTurnAUseNeedsTwoActionPoints)
{
    const Ref<CharacterComponent> hero = Fighter("Hero", 10, Caps::Player);
    const Ref<CharacterComponent> raider = Fighter("Raider", 5);
    RunFrames(1);
    const Ref<PlayerControl> player = hero->GetController().As<PlayerControl>();
    ASSERT_TRUE(player);
    Queue().ToBattle(*hero, false);
    Queue().ToBattle(*raider, false);
    // The limit applies only in the own turn, so the loop below would prove nothing if the raider
    // were first.
    ASSERT_TRUE(Queue().IsOwnTurn(*hero));
    for (const auto& [ap, allowed] : {std::pair{1, false}, std::pair{2, true}}) {
        hero->GetCharacter()->SetAP(ap);
        EXPECT_EQ(player->UseAllowed(), allowed) << ap;
    }
    // Out of the own turn the points are not asked for.
    hero->GetCharacter()->SetAP(0);
    Queue().UnRegister(*hero);
    EXPECT_TRUE(player->UseAllowed());
}

} // namespace
} // namespace Zelk::test

#include "game/explosions/ExplosionRules.h"
#include "rules/character/Character.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class ExplosionTest : public test::GameTest {};

TEST_F(ExplosionTest, ThePerkGrowsTheBlastByAThird)
{
    const BlastSize boosted = BoostedBlast({10, 20, 20});
    EXPECT_EQ(boosted.radius, 13);
    EXPECT_EQ(boosted.damageMin, 26);
    EXPECT_EQ(boosted.damageMax, 26);
    // 5 × 0.3 is 1.5, an exact half, which goes to the even 2; 7 × 30 / 100 truncates to 2.
    EXPECT_EQ(BoostedBlast({5, 7, 7}).radius, 7);
    EXPECT_EQ(BoostedBlast({5, 7, 7}).damageMin, 9);
}

TEST_F(ExplosionTest, TheBlastCoversACircleAndStunsLessTowardsItsEdge)
{
    int cells = 0;
    int stunningAtEdge = 0;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            if (!InBlast(i, j, 3))
                continue;
            ++cells;
            if (i * i + j * j == 9 && CellStunChance(i, j, 3, 100) > 0)
                ++stunningAtEdge;
        }
    }
    EXPECT_EQ(cells, 29);
    EXPECT_EQ(stunningAtEdge, 0);
    EXPECT_EQ(CellStunChance(0, 0, 3, 100), 100);
    EXPECT_EQ(CellStunChance(1, 0, 3, 100), 66);
    EXPECT_EQ(CellStunChance(0, 0, 0, 100), 0);
}

TEST_F(ExplosionTest, OnlyThePlayerHurtingAnOutsiderMakesAnEnemy)
{
    using Caps = Character::CharacterCaps;
    const Shared<Character> player = test::MakeCharacter(Caps::Player);
    const Shared<Character> mate = test::MakeCharacter(Caps::TeamMate);
    const Shared<Character> stranger = test::MakeCharacter(Caps::None);
    const Shared<Character> raider = test::MakeCharacter(Caps::None);
    EXPECT_TRUE(HurtsOutsider(*player, *stranger));
    // The player's own blast on the player would make the party's faction hostile to itself.
    EXPECT_FALSE(HurtsOutsider(*player, *player));
    EXPECT_FALSE(HurtsOutsider(*player, *mate));
    EXPECT_FALSE(HurtsOutsider(*raider, *stranger));
    EXPECT_FALSE(HurtsOutsider(*mate, *stranger));
}

TEST_F(ExplosionTest, StunBlockingPerksLowerTheThreshold)
{
    const Shared<Character> victim = test::MakeCharacter();
    EXPECT_TRUE(StunsVictim(*victim, 50, 49));
    victim->ProtoStats().PerksObservable.Add(Perk::SP_StunBlock);
    victim->ProtoStats().PerksObservable.Add(Perk::SP_DOG_StunBlock);
    EXPECT_FALSE(StunsVictim(*victim, 50, 10));
    EXPECT_TRUE(StunsVictim(*victim, 50, 9));
}

} // namespace

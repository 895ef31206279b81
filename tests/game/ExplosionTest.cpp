/*
 * Tests blasts at two levels. The first fixture calls the rule functions directly: the size with
 * the perk, the circle of cells, the stun chances and who counts as an outsider. The second stands
 * characters on a small grid, calls Game::ExplosionDamage and reads back hit points, personal
 * relationships and faction relationships. Characters are tied to cells by instance id, so the
 * grid has to exist before anyone is stood on it.
 */
#include "combat/battle/Battle.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/explosions/ExplosionRules.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class ExplosionTest : public test::GameTest {};

TEST_F(ExplosionTest, ThePerkGrowsTheBlastByAThird)
{
    // The values are the radius, then the least and the greatest damage. The radius gains 10 × 0.3
    // = 3 and the damage 20 × 30 / 100 = 6.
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
    // The loops cover a square of 49 cells, of which 29 satisfy i² + j² <= 9. The four cells at
    // exactly 9, such as (3, 0), belong to the blast but have no chance to stun.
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
    // One step out of three leaves two thirds of the chance: 100 × 2 / 3 is 66.67, cut to 66. A
    // radius of zero gives no chance even at the centre.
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
    // The victim is stunned when the last number is below the threshold, as 49 is below 50. The
    // two perks together bring 50 down to 10, and since the comparison is strict, 10 no longer
    // stuns while 9 still does.
    EXPECT_TRUE(StunsVictim(*victim, 50, 49));
    victim->ProtoStats().PerksObservable.Add(Perk::SP_StunBlock);
    victim->ProtoStats().PerksObservable.Add(Perk::SP_DOG_StunBlock);
    EXPECT_FALSE(StunsVictim(*victim, 50, 10));
    EXPECT_TRUE(StunsVictim(*victim, 50, 9));
}

} // namespace

namespace {

/// Characters standing on a walk grid of open ground.
class BlastTest : public test::PathTest {
protected:
    Ref<CharacterComponent> Stand(Character::CharacterCaps caps, std::string fraction, int x, int y)
    {
        const Shared<Character> record = test::MakeCharacter(caps);
        record->SetFraction(std::move(fraction));
        record->SetRelationship(StartRelationship);
        Ref<CharacterComponent> component = engine::Scene::Create("Stander")->AddComponent<CharacterComponent>();
        component->SetEntity(record);
        // The scene object is given no position here; the instance id in busyId is what puts the
        // character on its cell.
        grid->FindNodeByCell(x, y)->busyId = static_cast<int>(component->InstanceID());
        return component;
    }

    // Differs from the 0 to which a hostile blast drops the relationship, so both a drop and its
    // absence can be seen.
    static constexpr int StartRelationship = 40;
    Pathfinder* grid = &Grid({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    Game& game = *Game::World();
};

TEST_F(BlastTest, ABlastReachesOneCellLessThanItsRadiusAndMakesEnemiesOnlyOutsideTheParty)
{
    using Caps = Character::CharacterCaps;
    const Ref<CharacterComponent> player = Stand(Caps::Player, "Drifters", 3, 3);
    const Ref<CharacterComponent> mate = Stand(Caps::TeamMate, "Drifters", 4, 3);
    const Ref<CharacterComponent> stranger = Stand(Caps::None, "Saltmen", 3, 5);
    const int drifters = player->GetCharacter()->FractionIdx;
    const int saltmen = stranger->GetCharacter()->FractionIdx;
    game.relationship().Set(drifters, saltmen, 50);
    // At 100 the party's relationship to itself would show a drop if hitting the player or the
    // team mate counted as hostile.
    game.relationship().Set(drifters, drifters, 100);

    // A radius of 2 reaches the neighbours only: the stranger two cells away is spared.
    Node* const centre = grid->FindNodeByCell(3, 3);
    // The result is true although the stranger is spared, because the player and the team mate are
    // hit.
    EXPECT_TRUE(game.ExplosionDamage(centre, *player, 2, 5, 5, true, 0, DamageTypeParam::Explosion));
    EXPECT_EQ(stranger->GetCharacter()->GetRelationshipToPlayer(), StartRelationship);
    EXPECT_EQ(game.relationship().Get(drifters, saltmen), 50);

    // A radius of 3 reaches it; the player and the team mate in the blast make nobody hostile.
    EXPECT_TRUE(game.ExplosionDamage(centre, *player, 3, 5, 5, true, 0, DamageTypeParam::Explosion));
    EXPECT_EQ(stranger->GetCharacter()->GetRelationshipToPlayer(), 0);
    EXPECT_EQ(game.relationship().Get(drifters, saltmen), 0);
    EXPECT_EQ(mate->GetCharacter()->GetRelationshipToPlayer(), StartRelationship);
    EXPECT_EQ(game.relationship().Get(drifters, drifters), 100);

    // Empty cells hit nobody, and a blast without a cell hits nothing.
    EXPECT_FALSE(game.ExplosionDamage(grid->FindNodeByCell(0, 6), *player, 2, 5, 5, false, 0, DamageTypeParam::Normal));
    EXPECT_FALSE(game.ExplosionDamage(nullptr, *player, 3, 5, 5, false, 0, DamageTypeParam::Normal));
}

TEST_F(BlastTest, ABlastThatNobodySetOffWoundsButMakesNobodyHostile)
{
    using Caps = Character::CharacterCaps;
    const Ref<CharacterComponent> stranger = Stand(Caps::None, "Saltmen", 3, 3);
    const int hp = stranger->GetCharacter()->HP();
    // The null in the attacker's place means that nobody set off the blast. Least and greatest
    // damage are both 4, which makes the loss of hit points exact.
    EXPECT_TRUE(
        game.ExplosionDamage(grid->FindNodeByCell(3, 3), nullptr, 2, 4, 4, false, 100, DamageTypeParam::Explosion));
    EXPECT_EQ(stranger->GetCharacter()->HP(), hp - 4);
    EXPECT_EQ(stranger->GetCharacter()->GetRelationshipToPlayer(), StartRelationship);
    EXPECT_FALSE(game.battle().InBattle());
}

} // namespace

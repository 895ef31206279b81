/*
 * Checks what lies between a shooter and a target: whether sight is clear, what the bodies on the
 * way cost, whom a line of fire meets and how the chance to hit is shared out. The fixture's
 * Body() creates a person and remembers the cell, and Place() later puts them all there. A test
 * that uses bodies therefore makes its grid, adds the bodies, calls Place() and only then
 * measures. The last test needs no grid and checks the dice alone.
 */
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/character/Character.h"
#include "rules/items/Item.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;

class LineOfSightTest : public CharacterTest {
protected:
    // Gives the body a fixed creature prototype, so bodies share one shape unless a test replaces
    // it. An empty fraction leaves the one the person was made with.
    Ref<CharacterComponent> Body(int x, int y, std::string fraction = "")
    {
        Ref<CharacterComponent> body = MakePerson(Caps::None, At(x, y));
        const Shared<Character> record = body->GetCharacter();
        record->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
        if (!fraction.empty())
            record->SetFraction(std::move(fraction));
        _placed.push_back({body, {x, y}});
        return body;
    }

    /// Starts the bodies and stands each on its cell.
    void Place()
    {
        RunFrames(1);
        for (const auto& [body, cell] : _placed)
            body->SetCell(cell.X, cell.Y, false);
    }

private:
    std::vector<std::pair<Ref<CharacterComponent>, PathCell>> _placed;
};

TEST_F(LineOfSightTest, WallsAndHighGroundBlockSightButOpenWindowsAndCellsOffTheGridDoNot)
{
    Pathfinder& grid = Grid({".#...", ".....", "..d..", "....."});
    Node& window = *grid.FindNodeByCell(3, 0);
    // This wall cell still cannot be walked through but lets sight pass, which shows that the line
    // asks for visibility and not for walkability.
    window.walkable = false;
    window.visibility = true;
    grid.FindNodeByCell(2, 3)->yCoord = 2.5f;
    grid.FindNodeByCell(4, 3)->yCoord = 0.4f;

    struct Case {
        std::string_view what;
        int x0, y0, x1, y1;
        bool clear;
    };
    // A rise blocks only when it is more than 2 above both ends. The 2.5 cell does so between two
    // ends at 0. From that cell to the one at 0.4 it is 2.1 above the far end but 0 above the near
    // one, which is itself, so sight is clear. The grid is 5 cells wide: a line from x = 4 to 7
    // still meets a cell, and one from 6 to 9 meets none.
    const Case cases[] = {
        {"open ground", 0, 1, 4, 1, true},
        {"a wall on the way", 0, 0, 2, 0, false},
        {"the same wall seen from the other end", 2, 0, 0, 0, false},
        {"a wall at the far end", 0, 0, 1, 0, false},
        {"a closed door", 0, 2, 4, 2, false},
        {"a window in the wall", 2, 0, 4, 0, true},
        {"a rise of more than 2 over both ends", 0, 3, 3, 3, false},
        {"the rise stands no higher than 2 over a raised end", 2, 3, 4, 3, true},
        {"an end off the grid: any cell on the way blocks", 4, 1, 7, 1, false},
        {"wholly off the grid", 6, 1, 9, 1, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CharacterComponent::CheckVisibilityLine(test.x0, test.y0, test.x1, test.y1), test.clear) << test.what;
}

TEST_F(LineOfSightTest, BodiesBeforeTheTargetCostTheirShapeAndFriendsTheFriendlyFireWeightToo)
{
    Grid({"......."});
    const Ref<CharacterComponent> shooter = Body(0, 0, "Rangers");
    const Ref<CharacterComponent> stranger = Body(1, 0);
    const Ref<CharacterComponent> friendly = Body(2, 0, "Rangers");
    const Ref<CharacterComponent> target = Body(4, 0);
    const Ref<CharacterComponent> behind = Body(5, 0);
    Place();
    // One value serves for the whole line, since the bodies share a creature prototype.
    const int shape = stranger->GetCharacter()->creatureProto()->ShapeChance;
    ASSERT_GT(shape, 0);

    constexpr int FriendlyFire = 7;
    // The stranger and the friend stand before the target, giving two shapes, and the friend adds
    // the weight of 7. Neither the shooter nor the target is counted.
    EXPECT_EQ(shooter->GetAddChanceByFriendlyFireLine(0, 0, 4, 0, target->TargetID(), FriendlyFire),
              -2 * shape - FriendlyFire);
    EXPECT_EQ(shooter->GetAddChanceByFriendlyFireLine(0, 0, 6, 0, behind->TargetID(), 0), -3 * shape)
        << "the target itself is one of the bodies in the way of one behind it";
    // Measured from cell 3, the bodies on cells 1 and 2 lie behind the start and cost nothing.
    EXPECT_EQ(shooter->GetAddChanceByFriendlyFireLine(3, 0, 4, 0, target->TargetID(), FriendlyFire), 0);

    friendly->Kill(CharacterComponent::KillMode::SetAsDead);
    EXPECT_EQ(shooter->GetAddChanceByFriendlyFireLine(0, 0, 4, 0, target->TargetID(), FriendlyFire), -shape)
        << "the dead are no cover";
}

TEST_F(LineOfSightTest, AStraightLineOfFireListsWhomItMeetsFromTheShooterOut)
{
    Grid({"......", "......"});
    // The shooter stands at the right end and fires left, so an order from the shooter out differs
    // from the order of the columns.
    const Ref<CharacterComponent> shooter = Body(5, 0);
    const Ref<CharacterComponent> near = Body(4, 0);
    const Ref<CharacterComponent> target = Body(3, 0);
    const Ref<CharacterComponent> aside = Body(3, 1);
    Place();

    const std::vector<Ref<CharacterComponent>> line =
        shooter->GetTargetsOnFireLineFixedDispersion(shooter->GetTransform().Position(), *target, 2, 0);
    EXPECT_EQ(line, (std::vector<Ref<CharacterComponent>>{near, target}));

    // The last argument shifts the line: 0 keeps it on the row, while -1 brings it to the body on
    // the row beside the target.
    const std::vector<Ref<CharacterComponent>> strayed =
        shooter->GetTargetsOnFireLineFixedDispersion(shooter->GetTransform().Position(), *target, 2, -1);
    EXPECT_THAT(strayed, testing::Contains(aside)) << "the line strays a cell sideways";
}

TEST_F(LineOfSightTest, AShotWithoutSpreadWeighsItsOneLineAndWhatTheTargetLeavesFallsToTheBodyBeforeIt)
{
    Grid({"........"});
    const Ref<CharacterComponent> shooter = Body(0, 0);
    const Ref<CharacterComponent> bystander = Body(1, 0);
    const Ref<CharacterComponent> target = Body(3, 0);
    // A small body in the way, which leaves the target a chance.
    bystander->GetCharacter()->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "SeabedDog"));
    Place();
    Character& record = *shooter->GetCharacter();
    record.MainItem[0] = LoadPrototype<WeaponProto>("Entities/Weapon/", "ScrapPistol")->CreateEntity().As<Item>();
    ASSERT_TRUE(record.GetWeapon());

    const Vector3 from = shooter->GetTransform().Position();
    const std::vector<CharacterComponent::FireLineChance> chances = shooter->ChanceToHitAll(from, *target, 0, false);
    // ChanceToHitByPos counts in per cent and the list in fractions of 1, hence the division.
    const float hit = static_cast<float>(shooter->ChanceToHitByPos(*target, 0, 0, 0, false, 0)) / 100.0f;
    const float stray = static_cast<float>(shooter->ChanceToHitByPos(*bystander, 0, 0, 0, false, 0)) / 100.0f;
    // The target must have some chance of being hit, or the comparisons below would say little.
    ASSERT_GT(hit, 0);
    ASSERT_EQ(chances.size(), 2u);
    EXPECT_EQ(chances[0].character, target);
    EXPECT_FLOAT_EQ(chances[0].chance, hit);
    EXPECT_EQ(chances[1].character, bystander);
    // The bystander gets only what misses the target: with a hit of 0.6 and a stray of 0.5 that
    // would be 0.4 x 0.5 = 0.2. The target comes first in the list although the bystander stands
    // nearer.
    EXPECT_FLOAT_EQ(chances[1].chance, (1 - hit) * stray);
}

TEST_F(LineOfSightTest, DiceIncludeBothEndsAndLuckShiftsThem)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    RunFrames(1);
    const int luck = person->GetCharacter()->Stats().Luck();
    // The fixed seed makes the 200 rolls the same on each run, and that many rolls are ample for
    // all six faces to turn up.
    engine::Random::Seed(3);
    std::set<int> dice;
    std::set<int> lucky;
    for (int roll = 0; roll < 200; ++roll) {
        EXPECT_EQ(CharacterComponent::GetDice(3, 3), 3);
        dice.insert(CharacterComponent::GetDice(1, 6));
        lucky.insert(person->DiceLuck(1, 6, 2, false));
    }
    EXPECT_EQ(dice, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // The set is sorted, so its two ends are the lowest and highest rolls. Luck is multiplied by
    // the third argument and subtracted: with a luck of 5 the range 1 to 6 would become -9 to -4.
    EXPECT_EQ(*lucky.begin(), 1 - 2 * luck);
    EXPECT_EQ(*lucky.rbegin(), 6 - 2 * luck);
}

} // namespace
} // namespace Zelk::test

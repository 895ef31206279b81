/*
 * Scripts of one or two nodes are played for an owner object on a walkable grid, and the results
 * are read back as cells, transforms, errors and a trail. An ActorNode adds its name to the trail,
 * so "a" after Act means that the node passed on and "" that it stopped or still waits. Ask
 * reports a condition the same way, as "y", "n" or "". These checks count on Act and Ask starting
 * from an empty trail, whereas a test that calls Play clears it first.
 */
#include "engine/core/Math.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "scenario/nodes/character/CharacterNodeTest.h"

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using testing::Contains;
using testing::HasSubstr;

class PlacementNodesTest : public test::CharacterNodeTest {
protected:
    // The initializer runs after the base fixture's constructor, so the scene and grid that Placed
    // works on have to be ready by then and not first in SetUp(). GoogleTest builds a new fixture
    // per test, so the guard starts at (3, 3) each time.
    Ref<CharacterComponent> guard = Placed("Guard", 3, 3);
};

TEST_F(PlacementNodesTest, ATeleportPutsTheCharacterOnThePointFacingItsWay)
{
    const Ref<SceneObject> post = Point("Post", At(5, 1));
    post->GetTransform().SetEulerAngles({0, 90, 0});
    Act(R"("class": "CharacterTeleportNode", "objectName": "Guard", "pointName": "Post")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(guard->GetCell(), (PathCell{5, 1}));
    EXPECT_EQ(guard->GetTransform().Position(), At(5, 1));
    // Comparing the angle between the two rotations tests the turn itself, however a rotation is
    // stored.
    EXPECT_FLOAT_EQ(engine::Angle(guard->GetTransform().Rotation(), post->GetTransform().Rotation()), 0);
    EXPECT_FALSE(guard->HasPath());

    Point("Owner.Door", At(2, 5));
    Act(R"("class": "CharacterTeleportNode", "objectName": "Guard", "pointName": "Door", "relative": "true")", owner);
    EXPECT_EQ(guard->GetCell(), (PathCell{2, 5})) << "a relative name is the owner's, a point and the point's";

    // The guard still stands at (2, 5) from the relative teleport, so the last check shows that a
    // failed lookup moves nobody.
    Act(R"("class": "CharacterTeleportNode", "objectName": "Guard", "pointName": "Nowhere")", owner);
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nowhere")));
    EXPECT_EQ(guard->GetCell(), (PathCell{2, 5}));
}

TEST_F(PlacementNodesTest, ARandomTeleportTakesOnlyPointsWhoseNameHoldsTheFilterPastItsStart)
{
    const Ref<SceneObject> group = engine::Scene::Create("Spots");
    Point("A1", At(6, 0), group);
    Point("BA", At(6, 6), group);
    // The choice is random, so one draw proves little: if both points were eligible with equal
    // chance, eight draws would all give BA only once in 256 runs. Neither name holds a slash, yet
    // "/A" selects BA, with its A at index 1, and passes over A1, with its A at index 0.
    for (int i = 0; i < 8; ++i) {
        Act(R"("class": "CharacterTeleportRandomNode", "objectName": "Guard", "pointName": "Spots",
               "filter": "/A")",
            owner);
        EXPECT_EQ(guard->GetCell(), (PathCell{6, 6}));
    }
    Act(R"("class": "CharacterTeleportRandomNode", "objectName": "Guard", "pointName": "Spots", "filter": "Z")", owner);
    EXPECT_EQ(test::trail, "") << "a filter that matches no point places nobody";
    TakeErrors();
}

TEST_F(PlacementNodesTest, StandingOnAPointOrOnOneOfAGroup)
{
    Point("Here", At(3, 3));
    Point("There", At(4, 3));
    // Only the bare {} pairs are filled in by fmt; the node's own braces are left out here,
    // because Ask takes keys without them.
    const auto on = [this](std::string_view nodeClass, std::string_view keys) {
        return Ask(fmt::format(R"("class": "{}", "objectName": "Guard", {})", nodeClass, keys), owner);
    };
    EXPECT_EQ(on("CharacterIsStayOnPointNode", R"("pointName": "Here")"), "y");
    EXPECT_EQ(on("CharacterIsStayOnPointNode", R"("pointName": "There")"), "n");
    EXPECT_EQ(on("CharacterIsStayOnPointNode", R"("pointName": "")"), "n");
    // The owner needs an entity before a keyword can be stored, and "$spot$" is looked up there
    // when the node runs.
    owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    owner->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue("spot", "Here");
    EXPECT_EQ(on("CharacterIsStayOnPointNode", R"("pointName": "$spot$")"), "y") << "the owner's keyword names it";

    const Ref<SceneObject> ring = engine::Scene::Create("Ring");
    Point("A1", At(3, 3), ring);
    Point("BA", At(4, 4), ring);
    // One match is enough: A1 lies on the guard's cell (3, 3) and BA does not. With the filter "A"
    // just BA at (4, 4) is left, and the answer turns to "n".
    EXPECT_EQ(on("CharacterIsStayOnOneOfPointNode", R"("pointName": "Ring")"), "y");
    EXPECT_EQ(on("CharacterIsStayOnOneOfPointNode", R"("pointName": "Ring", "filter": "A")"), "n")
        << "only BA is tested";
    Point("Alone", At(3, 3));
    EXPECT_EQ(on("CharacterIsStayOnOneOfPointNode", R"("pointName": "Alone")"), "y")
        << "a group without points is a point itself";
    EXPECT_EQ(on("CharacterIsStayOnOneOfPointNode", R"("pointName": "Nowhere")"), "n");
    TakeErrors();
}

TEST_F(PlacementNodesTest, ADistanceExactlyAtTheLimitIsNeitherLessNorGreater)
{
    // Origin and mark differ by 4 along one axis, so the distance is exactly 4 with no rounding,
    // which the test at the limit depends on.
    owner->GetTransform().SetPosition({0, 0, 0});
    const Ref<SceneObject> mark = Point("Mark", {0, 0, 4});
    struct Case {
        const char* keys;
        const char* answer;
    };
    // Without a condition the node asks for less than the limit: 4 < 4 fails and 4 < 5 holds. The
    // last two rows give no distance, and their answers show a default limit below 4.
    for (const Case& c :
         {Case{R"("distance": "4")", "n"}, Case{R"("distance": "4", "distanceCondition": "GreaterThan")", "n"},
          Case{R"("distance": "5")", "y"}, Case{R"("distance": "3", "distanceCondition": "GreaterThan")", "y"},
          Case{"", "n"}, Case{R"("distanceCondition": "GreaterThan")", "y"}}) {
        EXPECT_EQ(Ask(fmt::format(R"("class": "DistToTargetNode", "objectName": "Mark", {})", c.keys), owner), c.answer)
            << c.keys;
    }
    EXPECT_EQ(Ask(R"("class": "DistToTargetNode", "objectName": "Nowhere")", owner), "") << "the script stops";
    TakeErrors();
}

TEST_F(PlacementNodesTest, ThePartyIsFreedFromObstaclesAtTheFifthPoll)
{
    const Ref<CharacterComponent> mate = Placed("Mate", 1, 1, Caps::TeamMate);
    Act(R"("class": "PlayerFixPositionIfInObstacleNode")", owner);
    // Act already made the first poll, so the loop covers polls 2 to 4 and the Pass after it is
    // the fifth.
    for (int poll = 2; poll <= 4; ++poll) {
        Pass();
        EXPECT_EQ(test::trail, "") << poll;
    }
    // The cell is blocked only after four polls, so the obstacle has to be noticed at the fifth
    // one and not when the node starts.
    grid.FindNodeByCell(1, 1)->walkable = false;
    Pass();
    EXPECT_EQ(test::trail, "a") << "someone was moved";
    EXPECT_EQ(Running(), 0);
    EXPECT_NE(Pathfinder::GetCell(mate->GetTransform().Position()), (PathCell{1, 1}));
    EXPECT_EQ(player->GetTransform().Position(), At(0, 0)) << "the player stands on free ground";

    test::trail.clear();
    Play(R"({"f": {"class": "PlayerFixPositionIfInObstacleNode", "child": ["y", "n"]},
            "y": {"class": "ActorNode"}, "n": {"class": "ActorNode"}})",
         owner);
    // Cell (1, 1) is still blocked, but the mate was moved off it in the first half, so this run
    // finds everyone on walkable ground and takes the second child.
    for (int poll = 0; poll < 5; ++poll)
        Pass();
    EXPECT_EQ(test::trail, "n") << "nobody had to move";
}

TEST_F(PlacementNodesTest, AFormationOfSizeZeroPutsEveryoneAtTheCentreOrOnTheNearestFreeCellBeyondFourRings)
{
    const Ref<SceneObject> centre = Point("Centre", At(3, 0));
    const Ref<SceneObject> a = Point("Crate", At(0, 6));
    const Ref<SceneObject> b = Point("Barrel", At(6, 6));
    const std::string keys =
        R"("class": "BuildFormationsNode", "objectName": "Centre", "formation": "RandomInCircle",
           "values": ["Crate", "Barrel"])";
    Act(keys, owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Pathfinder::GetCell(a->GetTransform().Position()), (PathCell{3, 0}));
    EXPECT_EQ(Pathfinder::GetCell(b->GetTransform().Position()), (PathCell{3, 0}));

    grid.FindNodeByCell(3, 0)->walkable = false;
    Act(keys, owner);
    const PathCell moved = Pathfinder::GetCell(a->GetTransform().Position());
    // The centre is in row 0, so moved.Y is itself the vertical distance and the larger of the two
    // distances is the ring number: cell (3, 5) gives max(0, 5) = 5.
    EXPECT_GE(std::max(std::abs(moved.X - 3), moved.Y), 5) << "rings 1 to 4 are not tried";
}

TEST_F(PlacementNodesTest, OverlapAndAlignmentReachTheWholeParty)
{
    const Ref<CharacterComponent> mate = Placed("Mate", 5, 5, Caps::TeamMate);
    // Position and cell are set together so that both describe (3, 5) before the node reads where
    // the player is.
    player->GetTransform().SetPosition(At(3, 5));
    player->SetCell(3, 5, false);
    Act(R"("class": "PlayerAlignTeamMateNode")", owner);
    EXPECT_EQ(test::trail, "a");
    const PathCell near = mate->GetCell();
    EXPECT_LE(std::abs(near.X - 3) + std::abs(near.Y - 5), 3) << "the mate is set by the player";

    Act(R"("class": "PlayerOverlapNode")", owner);
    EXPECT_EQ(test::trail, "a");
}

} // namespace
} // namespace Zelk

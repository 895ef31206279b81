/*
 * Drives characters and one vehicle over a grid of path cells and checks where they end up and
 * which cells they hold. A typical test lays a grid from rows of text, puts walkers on it with
 * Place, gives an order through MoveTo, Stop, Teleport or the stick, and then advances time by
 * hand with Step or WalkAll. Two records have to agree throughout: the walker's own path and cell,
 * and the grid's busyId, which names the walker holding a cell. The grid comes before the walkers,
 * because placing one also claims a cell. The door and vehicle fixtures build on the same helpers
 * and add their own content or world state.
 */
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"

using namespace Zelk;

namespace {

using Caps = Character::CharacterCaps;

// Supplies walkers, grids and hand-driven frames to the tests below. Movement is advanced by
// explicit calls, so a test can look at the walker between any two frames.
class CharacterMovementTest : public test::PathTest {
protected:
    // Builds a walker in a fixed order: the record gets its body and action points, the object
    // gets its position, and the component gets the record. One frame then runs before SetCell
    // registers the walker on the cell it stands on.
    Ref<CharacterComponent> Place(int x, int y, Caps caps = Caps::None)
    {
        const Shared<Character> record = test::MakeCharacter(caps);
        record->SetCreatureProto(body);
        // Enough points that walks are not held up for lack of them; the battle test lowers the
        // number where it matters.
        record->SetAP(100);
        const Ref<SceneObject> object = engine::Scene::Create(fmt::format("Walker{}", ++placed));
        object->GetTransform().SetPosition(At(x, y));
        // Recorded so that NewGrid can remove the walker before it lays the next grid.
        made.push_back(object);
        Ref<CharacterComponent> walker = object->AddComponent<CharacterComponent>();
        walker->SetEntity(record);
        RunFrames(1);
        walker->SetCell(x, y, false);
        return walker;
    }

    /// Another grid, in a scene without the walkers, grids and doors of the last one.
    Pathfinder& NewGrid(const std::vector<std::string>& rows)
    {
        // The old objects go at once rather than at the end of a frame, so none of them is still
        // there when the new grid is built.
        for (const Ref<SceneObject>& object : made)
            engine::DestroyImmediate(object);
        made.clear();
        Pathfinder& grid = Grid(rows);
        // The grid's own object joins the list too, so the next call destroys it along with the
        // walkers and doors placed on it. On a first call the list is empty and nothing is
        // destroyed.
        made.emplace_back(grid.GetSceneObject());
        return grid;
    }

    /// One frame of walking for each; the animator's easing of the speed is left out, so each goes at once at the
    /// speed it asks for.
    void Step(const std::vector<Ref<CharacterComponent>>& walkers)
    {
        RunFrames(1);
        for (const Ref<CharacterComponent>& walker : walkers) {
            // The speed has to be set before UpdateMovement, which moves the walker in the same
            // frame.
            walker->SetMoveSpeed(walker->MoveSpeedDesired());
            walker->UpdateMovement();
        }
    }

    /// Until every path is walked, or the frames run out.
    void WalkAll(const std::vector<Ref<CharacterComponent>>& walkers, int frames = 600)
    {
        // The paths are checked before each step, so walkers with nothing to walk use no frames.
        // Running out of frames is not a failure here: the caller has to check where the walkers
        // ended up, and one test relies on this to see a walker still waiting.
        for (int frame = 0; frame < frames; ++frame) {
            if (std::ranges::none_of(walkers, [](const auto& walker) { return walker->HasPath(); }))
                return;
            Step(walkers);
        }
    }

    // Searches the whole grid instead of asking the walker, so a cell it left behind without
    // freeing shows up as a second entry. The cells come in the map's order, not in the order they
    // were taken.
    std::vector<PathCell> CellsHeldBy(const CharacterComponent& walker)
    {
        std::vector<PathCell> held;
        for (const Node& cell : Pathfinder::Instance()->GetMap()) {
            if (cell.busyId == walker.GetPathId())
                held.push_back({cell.x, cell.y});
        }
        return held;
    }

    // Works from the position alone, so a test can compare it with the cell that the walker itself
    // reports through GetCell.
    static PathCell CellOf(const CharacterComponent& walker)
    {
        return Pathfinder::GetCell(walker.GetTransform().Position());
    }

    /// A body with the fists that every body of the game has; a team mate's perks look at them on each tick.
    static Shared<CreatureProto> Body()
    {
        Shared<CreatureProto> fists = MakeShared<CreatureProto>();
        fists->Unarmed1 = {WeaponProtoRef("Entities/Weapon/Fist")};
        fists->Unarmed2 = {WeaponProtoRef("Entities/Weapon/Fist")};
        return fists;
    }

    // Given to the record of every walker that Place makes. A test that needs another kind of
    // creature assigns a new body before it calls Place.
    Shared<CreatureProto> body = Body();
    // Objects that must not outlive their grid; NewGrid destroys and clears them.
    std::vector<Ref<SceneObject>> made;
    // Counts the walkers placed, which gives their objects different names: Walker1, Walker2 and
    // so on.
    int placed = 0;
};

// The wall fills column 2 in rows 0 to 2, so the only way from (0, 0) to (4, 0) leads through row
// 3.
TEST_F(CharacterMovementTest, AWalkerGoesRoundAWallHoldingOneCellAtATime)
{
    Pathfinder& grid = Grid({
        "..#..",
        "..#..",
        "..#..",
        ".....",
    });
    const Ref<CharacterComponent> walker = Place(0, 0);
    walker->MoveTo(At(4, 0), 0, false);
    ASSERT_TRUE(walker->HasPath());
    for (const Node& step : walker->Path())
        EXPECT_TRUE(grid.FindNodeByCell(step.x, step.y)->walkable) << step.x << "," << step.y;

    // The straightened path may clip the corner of a wall cell, but every turn lies on open ground.
    for (int frame = 0; frame < 600 && walker->HasPath(); ++frame) {
        // The front of the path is the node the walker is heading for now; nodes drop off as they
        // are reached.
        ASSERT_TRUE(grid.FindNodeByCell(walker->Path().front().x, walker->Path().front().y)->walkable);
        Step({walker});
        // Exactly one in every frame, including those in which it crosses from one cell to the
        // next: the new cell is taken and the old one given up together.
        ASSERT_EQ(CellsHeldBy(*walker).size(), 1u) << "frame " << frame;
    }
    EXPECT_FALSE(walker->HasPath());
    EXPECT_LT(engine::Distance(walker->GetTransform().Position(), At(4, 0)), 0.1f);
    EXPECT_EQ(walker->GetCell(), (PathCell{4, 0}));
    EXPECT_THAT(CellsHeldBy(*walker), testing::ElementsAre(PathCell{4, 0}));
    EXPECT_EQ(grid.FindNodeByCell(0, 0)->busyId, 0) << "the start is given up";
}

// The walker is put right where its last step would end, because there a single unpaused update
// would finish the walk.
TEST_F(CharacterMovementTest, AWalkerStandsStillWhileTheGameIsPausedEvenAtItsLastStep)
{
    Grid({"..."});
    const Ref<CharacterComponent> walker = Place(0, 0);
    walker->MoveTo(At(1, 0), 0, false);
    ASSERT_TRUE(walker->HasPath());
    // On the threshold of its last cell, which the next frame of walking takes.
    walker->GetTransform().SetPosition(At(1, 0));

    // Paused in the middle of a frame, as the game's menu does, and then for frames on end.
    RunFrames(1);
    // The scale drops after the frame has run but before the walker's update, so that update is
    // paused within a frame that began unpaused. The ten steps after it are paused from their
    // start.
    engine::Time::SetScale(0);
    walker->SetMoveSpeed(walker->MoveSpeedDesired());
    walker->UpdateMovement();
    for (int frame = 0; frame < 10; ++frame)
        Step({walker});
    // Read during the pause but checked after the scale is back at 1, so the pause does not reach
    // the rest of the test.
    const bool heldByThePause = walker->HasPath();
    engine::Time::SetScale(1);
    EXPECT_TRUE(heldByThePause) << "the walk ended, and its action began, while the game was paused";

    // The path survived the pause, so the same order now finishes without a new MoveTo.
    WalkAll({walker});
    EXPECT_FALSE(walker->HasPath());
    EXPECT_EQ(walker->GetCell(), (PathCell{1, 0}));
}

TEST_F(CharacterMovementTest, AWalkIsCutShortOfItsTargetAndLongOrForcedWalksAreRun)
{
    Grid({".....", ".....", ".....", ".....", "....."});
    struct Case {
        int targetX;
        int discardRadius;
        bool forceRun;
        // The column of the last node left on the path, or -1 when the radius leaves no path at
        // all.
        int lastX;
        bool running;
    };
    // With running allowed by MoveTo's last argument, a path of four cells is run and one of three
    // is walked. The radius counts first: a target at 4 with a radius of 1 ends at 3, so it is
    // walked. A forced run applies even to two cells, and a target at 1 with a radius of 1 leaves
    // nothing to walk.
    const Case cases[] = {
        {3, 0, false, 3, false}, {4, 0, false, 4, true},   {4, 1, false, 3, false},
        {2, 0, true, 2, true},   {1, 1, false, -1, false},
    };
    // Each case walks along a row of its own, so the walkers of earlier cases are not in its way.
    // The grid needs as many rows as there are cases.
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("to {} within {}", c.targetX, c.discardRadius));
        const Ref<CharacterComponent> walker = Place(0, row);
        walker->SetForceRun(c.forceRun);
        walker->MoveTo(At(c.targetX, row), c.discardRadius, true);
        EXPECT_EQ(walker->IsRunning(), c.running);
        if (c.lastX < 0)
            EXPECT_FALSE(walker->HasPath());
        else
            EXPECT_EQ(walker->Path().back().x, c.lastX);
        ++row;
    }
}

// The team mate stands at (2, 1), in the middle of the walker's row, while a second one is already
// walking along row 2. Only the one in the way should be moved.
TEST_F(CharacterMovementTest, ATeamMateInTheWayStepsAsideButTeamMatesDoNotPushEachOther)
{
    Grid({".....", ".....", "....."});
    const Ref<CharacterComponent> walker = Place(0, 1);
    const Ref<CharacterComponent> mate = Place(2, 1, Caps::TeamMate);
    const Ref<CharacterComponent> otherMate = Place(0, 2, Caps::TeamMate);

    otherMate->MoveTo(At(4, 2), 0, false);
    // Running, it reaches the cell before the team mate's while the team mate, walking, is still leaving it.
    walker->MoveTo(At(4, 1), 0, true);
    ASSERT_TRUE(mate->HasPath()) << "asked to step aside";
    EXPECT_TRUE(walker->IsRunning());
    // The second team mate keeps the walk it was given before the walker set out.
    EXPECT_FALSE(otherMate->Path().empty());
    // The cell the team mate steps aside to must not lie on the walker's path, or it would be in
    // the way again.
    for (const Node& step : walker->Path())
        EXPECT_FALSE(step.x == mate->Path().back().x && step.y == mate->Path().back().y);

    WalkAll({walker, mate, otherMate});
    EXPECT_EQ(walker->GetCell(), (PathCell{4, 1}));
    EXPECT_NE(mate->GetCell(), walker->GetCell());
    EXPECT_THAT(CellsHeldBy(*walker), testing::ElementsAre(PathCell{4, 1}));

    // A team mate's own walk leaves the others where they stand.
    const PathCell mateCell = mate->GetCell();
    // A cell is 2 units wide, so this target is the cell next to the walker, one row lower in
    // number: (4, 0) when the walker stands on (4, 1).
    otherMate->MoveTo(walker->GetTransform().Position() + Vector3(0, 0, -2), 0, false);
    EXPECT_FALSE(mate->HasPath());
    EXPECT_EQ(mate->GetCell(), mateCell);
}

TEST_F(CharacterMovementTest, AWalkerWaitsForItsLastCellAndForActionPointsInBattle)
{
    Pathfinder& grid = Grid({"...", "...", "..."});
    const Ref<CharacterComponent> walker = Place(1, 0);
    walker->MoveTo(At(2, 0), 0, false);
    // The target is taken only after the path has been planned, so the walker finds it occupied
    // when it is about to step. The id 99 plays a stranger.
    grid.FindNodeByCell(2, 0)->busyId = 99;
    WalkAll({walker}, 200);
    // The path is kept while it waits, and the walker has not moved from the centre of its own
    // cell.
    ASSERT_EQ(walker->Path().size(), 1u) << "still waiting";
    EXPECT_EQ(walker->GetTransform().Position(), At(1, 0));

    grid.FindNodeByCell(2, 0)->busyId = 0;
    WalkAll({walker});
    EXPECT_EQ(walker->GetCell(), (PathCell{2, 0}));

    // In battle a diagonal step costs 2.
    const Shared<Character> record = walker->GetCharacter();
    record->SetInBattle(true);
    walker->MoveTo(At(1, 1), 0, false);
    // From (2, 0) to (1, 1) is a single diagonal step, so the whole walk costs 2 points.
    ASSERT_EQ(walker->Path().size(), 1u);
    EXPECT_TRUE(walker->Path().front().diagonal);
    // One point is less than the step costs. The walker must neither start the step nor spend the
    // point, and it keeps its path for when there are enough.
    record->SetAP(1);
    const Vector3 before = walker->GetTransform().Position();
    for (int frame = 0; frame < 30; ++frame)
        Step({walker});
    EXPECT_EQ(walker->GetTransform().Position(), before);
    EXPECT_TRUE(walker->HasPath());
    EXPECT_EQ(record->AP(), 1);

    // The waiting walk goes on by itself: 3 points less the 2 for the diagonal leave 1.
    record->SetAP(3);
    WalkAll({walker});
    EXPECT_EQ(walker->GetCell(), (PathCell{1, 1}));
    EXPECT_EQ(record->AP(), 1);
}

// Adds a shut door across a corridor. The door's prototype is written in the constructor, so it is
// there by the time BuildDoor loads it.
class DoorOnTheWayTest : public CharacterMovementTest {
protected:
    DoorOnTheWayTest()
    {
        WriteContent("Entities/Door/Gate.asset.json",
                     R"({"class": "DoorProto", "DamageTreshold": 5, "HitPoints": 40, "RemoveOnDestroy": false})");
    }

    Ref<DoorComponent> BuildDoor()
    {
        // The door's only path point lies on cell (2, 0), the middle of the five-cell corridor, so
        // there is no way round it.
        const Vector3 sill = At(2, 0);
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"components": {{"Openable": {{}}, "PathPoints": {{"Points": ["Sill"]}}}},
                "children": [{{"name": "Sill", "position": [{}, 0, {}]}}]}})",
            sill.x, sill.z));
        // Lets NewGrid take the door away between cases; otherwise the next corridor would have
        // two doors.
        made.push_back(object);
        Ref<DoorComponent> door = object->AddComponent<DoorComponent>();
        door->SetEntity(LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity());
        RunFrames(1);
        return door;
    }
};

// The walkers all get a path through the shut door and stop on cell 1, the last one before it.
// What differs is what they do there: one who can open the door keeps its path and waits, while
// the others drop theirs.
TEST_F(DoorOnTheWayTest, OneWhoCanOpenDoorsWaitsAtAShutDoorOthersStopBeforeIt)
{
    struct Case {
        std::string name;
        CreatureProto::CreatureType type;
        CreatureProto::CreatureAbility abilities;
        int lockLevel;
        bool waits;
    };
    const Case cases[] = {
        {"a dog that knocks", CreatureProto::CreatureType::SmallCreature, CreatureProto::CreatureAbility::KnockingDoor,
         0, true},
        {"a dog", CreatureProto::CreatureType::SmallCreature, {}, 0, false},
        {"a dog that knocks at a locked door", CreatureProto::CreatureType::SmallCreature,
         CreatureProto::CreatureAbility::KnockingDoor, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGrid({"....."});
        const Ref<DoorComponent> door = BuildDoor();
        door->door()->lockLevel = c.lockLevel;
        // A fresh body for each case, so the type and abilities set here do not carry over from
        // the one before.
        body = Body();
        body->creatureType = c.type;
        body->Abilities = c.abilities;
        const Ref<CharacterComponent> walker = Place(0, 0);
        walker->MoveTo(At(4, 0), 0, false);
        ASSERT_TRUE(walker->HasPath());
        for (int frame = 0; frame < 200; ++frame)
            Step({walker});
        EXPECT_EQ(walker->GetCell(), (PathCell{1, 0}));
        EXPECT_EQ(walker->movementWaitUse, c.waits);
        EXPECT_EQ(walker->HasPath(), c.waits);
        if (!c.waits)
            continue;
        EXPECT_EQ(walker->MoveSpeedDesired(), 0) << "stands while it opens the door";

        // The end of its "Use" gesture.
        door->OpenOrClose();
        // The test plays the part of the gesture: it opens the door first and then clears the
        // flag. The path kept during the wait takes the walker on to (4, 0) without another order.
        walker->movementWaitUse = false;
        WalkAll({walker});
        EXPECT_EQ(walker->GetCell(), (PathCell{4, 0}));
    }
}

// The walk is broken off half a unit past the centre of cell 1, between two centres.
TEST_F(CharacterMovementTest, StoppingMidStepSettlesOnTheCellAheadAndTakesItAtOnce)
{
    Pathfinder& grid = Grid({"......"});
    const Ref<CharacterComponent> walker = Place(0, 0);
    walker->MoveTo(At(5, 0), 0, false);
    while (walker->GetTransform().Position().x < At(1, 0).x + 0.5f)
        Step({walker});
    ASSERT_TRUE(walker->mMoving);

    walker->Stop(false);
    // Stop swaps the rest of the way to cell 5 for one node, the cell ahead, and claims that cell
    // before the walker gets there. The walker thus never comes to rest between cells, and nobody
    // else can take the cell in the meantime.
    ASSERT_EQ(walker->Path().size(), 1u);
    EXPECT_EQ(walker->Path().front().x, 2);
    EXPECT_EQ(grid.FindNodeByCell(2, 0)->busyId, walker->GetPathId());
    WalkAll({walker});
    EXPECT_EQ(walker->GetCell(), (PathCell{2, 0}));

    // Standing still, a stop leaves nothing to walk.
    walker->Stop(false);
    EXPECT_FALSE(walker->HasPath());
}

// A cell has one holder, though two characters can stand on it. The test follows busyId as the
// cell passes between them.
TEST_F(CharacterMovementTest, ACellLeftByItsHolderGoesToWhoeverStillStandsOnIt)
{
    Pathfinder& grid = Grid({"....", "...."});
    Node& shared = *grid.FindNodeByCell(1, 0);
    // The second one passes into the first one's cell on its way and is stopped there.
    const Ref<CharacterComponent> holder = Place(1, 0);
    const Ref<CharacterComponent> stopped = Place(0, 0);
    stopped->GetTransform().SetPosition(At(1, 0));
    // The cell is already held, so the newcomer stands on it without becoming its holder.
    stopped->SetCell(1, 0, true);
    ASSERT_EQ(shared.busyId, holder->GetPathId());

    holder->GetTransform().SetPosition(At(2, 0));
    holder->SetCell(2, 0, false);
    EXPECT_EQ(shared.busyId, stopped->GetPathId()) << "the holder walked off";

    // Taking its own cell again hands it to nobody; leaving the level does.
    holder->GetTransform().SetPosition(At(1, 0));
    // The roles are now reversed: the first walker comes back as the one standing on a cell held
    // by the other.
    holder->SetCell(1, 0, true);
    stopped->SetCell(1, 0, false);
    EXPECT_EQ(shared.busyId, stopped->GetPathId());
    // Disabling gives the cell up just as walking off does, and it passes to the walker still
    // standing there.
    stopped->SetEnabled(false);
    EXPECT_EQ(shared.busyId, holder->GetPathId()) << "the holder was disabled";

    // A disabled character stands nowhere.
    holder->GetTransform().SetPosition(At(3, 1));
    // The disabled character's position is still on the cell, but it does not count as a
    // successor, so the cell becomes free.
    holder->SetCell(3, 1, false);
    EXPECT_EQ(shared.busyId, 0);
}

TEST_F(CharacterMovementTest, PointsOffTheGridFindNoCellAndBreakNothing)
{
    Pathfinder& grid = Grid({"...", "...", "..."});
    const Ref<CharacterComponent> walker = Place(1, 1);

    walker->MoveTo({-60, 0, -60}, 1, true);
    EXPECT_FALSE(walker->HasPath()) << "no walkable cell near it";
    // This point is just one unit outside the grid's edge, so the nearest cell, in column 0, takes
    // its place. The point at -60 is too far away for that.
    walker->MoveTo({-1, 0, 1}, 1, true);
    ASSERT_TRUE(walker->HasPath()) << "the nearest cell on the grid";
    EXPECT_EQ(walker->Path().back().x, 0);

    walker->Teleport({-60, 0, -60}, true, true);
    EXPECT_EQ(walker->GetTransform().Position(), At(1, 1)) << "nowhere to stand";

    // Standing off the grid, the stick moves it nowhere further off.
    walker->GetTransform().SetPosition({-10, 0, -10});
    EXPECT_FALSE(walker->FixPositionIfInObstacle(1).found);
    // The stick points away from the grid, and the walker has no cell under it to walk from.
    walker->SetDirectionalMove(0, -1);
    for (int frame = 0; frame < 5; ++frame)
        Step({walker});
    EXPECT_EQ(walker->GetTransform().Position(), Vector3(-10, 0, -10));
    // It was moved by setting its position, which does not touch the cell it registered on.
    EXPECT_EQ(grid.FindNodeByCell(1, 1)->busyId, walker->GetPathId()) << "its cell is kept";
}

TEST_F(CharacterMovementTest, ATeleportOntoATakenCellLandsOnAFreeOneNearby)
{
    Pathfinder& grid = Grid({
        "1111.",
        "11111",
        "11111",
    });
    const Ref<CharacterComponent> walker = Place(4, 2);
    // This leaves two free cells, (4, 0) and (4, 2). Both lie two columns and one row from the
    // target (2, 1), and the walker is expected on (4, 0).
    grid.FindNodeByCell(4, 2)->busyId = 0;
    walker->Teleport(At(2, 1), true, true);
    EXPECT_EQ(CellOf(*walker), (PathCell{4, 0}));
    EXPECT_EQ(walker->GetCell(), (PathCell{4, 0}));
    EXPECT_EQ(grid.FindNodeByCell(4, 0)->busyId, walker->GetPathId());
}

TEST_F(CharacterMovementTest, TheStickWalksTheWayItPointsAndTeamMatesMakeRoom)
{
    Pathfinder& grid = Grid({"...", "...", "...", "..."});
    const Ref<CharacterComponent> walker = Place(1, 0);
    const Ref<CharacterComponent> mate = Place(1, 2, Caps::TeamMate);
    walker->SetDirectionalMove(0, 1);

    bool asked = false;
    for (int frame = 0; frame < 90; ++frame) {
        Step({walker, mate});
        // Remembered across frames, because the team mate may finish stepping aside, and so lose
        // its path, well before the loop ends.
        asked = asked || mate->HasPath();
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(walker->GetCell(), (PathCell{1, 3})) << "up to the edge of the grid and no further";
    EXPECT_NEAR(walker->GetTransform().Position().x, At(1, 0).x, 1e-4f);
    EXPECT_NE(mate->GetCell(), walker->GetCell());
    EXPECT_EQ(grid.FindNodeByCell(1, 0)->busyId, 0);

    walker->SetDirectionalMove(0, 0);
    EXPECT_FALSE(walker->HasDirectionalMove());
}

TEST_F(CharacterMovementTest, TheStickSlidesAlongWallsAndStopsAtCorners)
{
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        Vector3 from;
        Vector3 move;
        Vector3 expected;
    };
    // The middle cell (1, 1) spans 2 to 4 on both axes.
    const Case cases[] = {
        {"a wall ahead keeps the sideways part", {"...", "...", ".#."}, {3, 0, 3}, {0.5f, 0, 0.8f}, {3.5f, 0, 3}},
        {"an open corner lets a diagonal through",
         {"...", "..#", ".#."},
         {3.6f, 0, 3.6f},
         {0.3f, 0, 0.3f},
         {3.9f, 0, 3.9f}},
        {"a shut corner blocks both ways", {"...", "..#", ".##"}, {3.6f, 0, 3.6f}, {0.3f, 0, 0.3f}, {3.6f, 0, 3.6f}},
        {"inside a wall away from its centre is free",
         {"...", ".#.", "..."},
         {3.5f, 0, 3},
         {0.2f, 0, 0.2f},
         {3.7f, 0, 3.2f}},
        {"inside a wall towards its centre turns aside",
         {"...", ".#.", "..."},
         {3.5f, 0, 3},
         {-0.2f, 0, 0.2f},
         {3.5f, 0, 3.2f}},
        {"off the grid nothing is in the way", {"...", "...", "..."}, {-5, 0, -5}, {0.3f, 0, 0.3f}, {-4.7f, 0, -4.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGrid(c.rows);
        const Ref<CharacterComponent> walker = Place(0, 0);
        // In the first case the target z is 3 + 0.8 = 3.8, still short of the wall's edge at 4,
        // yet that part of the move is refused: a walker keeps some distance from walls. The x
        // part, 3 + 0.5, goes through. Inside a wall the centre is (3, 3), so from x = 3.5 a move
        // of -0.2 leads towards it and is dropped, while the z part is kept.
        const Vector3 moved = walker->CheckCollision(c.from, c.from + c.move);
        EXPECT_NEAR(moved.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(moved.z, c.expected.z, 1e-5f);
        EXPECT_EQ(moved.y, c.from.y);
    }
}

// The last argument lets walls be passed, but not shut doors. A missing target cell can never be
// entered, while a missing starting cell does not matter, so a walker off the grid can get back
// on.
TEST_F(CharacterMovementTest, OnlyATeamMatesCellMayBeWalkedThrough)
{
    Pathfinder& grid = Grid({"....#", "....d"});
    const Ref<CharacterComponent> walker = Place(0, 0);
    const Ref<CharacterComponent> mate = Place(1, 0, Caps::TeamMate);
    grid.FindNodeByCell(2, 0)->busyId = 99;
    const Node* here = grid.FindNodeByCell(0, 0);
    const int id = walker->GetPathId();

    EXPECT_TRUE(CharacterComponent::CanPlayerPass(here, grid.FindNodeByCell(1, 0), id, false)) << "a team mate";
    EXPECT_FALSE(CharacterComponent::CanPlayerPass(here, grid.FindNodeByCell(2, 0), id, false)) << "a stranger";
    EXPECT_TRUE(CharacterComponent::CanPlayerPass(here, grid.FindNodeByCell(3, 0), id, false));
    EXPECT_FALSE(CharacterComponent::CanPlayerPass(here, grid.FindNodeByCell(4, 0), id, false)) << "a wall";
    EXPECT_TRUE(CharacterComponent::CanPlayerPass(here, grid.FindNodeByCell(4, 0), id, true));
    EXPECT_FALSE(CharacterComponent::CanPlayerPass(here, grid.FindNodeByCell(4, 1), id, true)) << "a shut door";
    EXPECT_FALSE(CharacterComponent::CanPlayerPass(here, nullptr, id, true));
    EXPECT_TRUE(CharacterComponent::CanPlayerPass(nullptr, grid.FindNodeByCell(3, 0), id, false))
        << "from off the grid";
}

TEST_F(CharacterMovementTest, SignedAnglesTurnRightPositive)
{
    // Turning from +x to +z is a turn to the left seen from above, hence the minus sign; the
    // reverse gives +90.
    EXPECT_FLOAT_EQ(CharacterComponent::SignedAngle({1, 0, 0}, {0, 0, 1}), -90);
    EXPECT_FLOAT_EQ(CharacterComponent::SignedAngle({0, 0, 1}, {1, 0, 0}), 90);
    // The rectangle's near edge is at x = 1, exactly the circle's radius from its centre. Moved to
    // 0.9 it overlaps.
    EXPECT_FALSE(CharacterComponent::CircleIntersectRectangle(0, 0, 1, 1, -1, 2, 2)) << "touching is not crossing";
    EXPECT_TRUE(CharacterComponent::CircleIntersectRectangle(0, 0, 1, 0.9f, -1, 2, 2));
}

// Gives the world a vehicle before anything is placed, so that the characters the tests place then
// move as that vehicle.
class CarDriveTest : public CharacterMovementTest {
protected:
    CarDriveTest()
    {
        auto vehicle = std::make_unique<VehicleData>();
        vehicle->speed = Speed;
        vehicle->fuel = 50;
        Game::World()->SetVehicle(std::move(vehicle));
    }

    /// Plans the walk and takes its first frame, which aims the vehicle at the first node.
    Ref<CharacterComponent> Drive(PathCell from, PathCell to)
    {
        Ref<CharacterComponent> car = Place(from.X, from.Y);
        car->MoveTo(At(to.X, to.Y), 0, false);
        Step({car});
        return car;
    }

    // Both the vehicle's speed and the base of the speeds the tests expect.
    static constexpr float Speed = 4;
};

// The target lies two cells towards -z, which is 2 * 2 = 4 units, the distance expected of the
// curve.
TEST_F(CarDriveTest, AVehicleBacksAwayFromANodeBehindItFacingAwayFromItsWay)
{
    Grid({".....", ".....", ".....", ".....", "....."});
    const Ref<CharacterComponent> car = Drive({2, 2}, {2, 0});
    Vector3 next = car->GetTransform().Position();
    car->SetMoveSpeed(1);
    car->ProcessVehicleMovement(next);

    const CharacterComponent::VehiclePath& curve = car->GetVehiclePath();
    EXPECT_TRUE(curve.moveback);
    EXPECT_NEAR(curve.dist, 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(car->MoveSpeedDesired(), Speed * 0.7f);
    // The direction of travel is flat: its y runs along the world's z, so it is paired with
    // facing.z below. A negative dot product means the vehicle moves against the way it faces.
    const Vector2 travel = CharacterComponent::BezieDir(curve.t, curve.p0, curve.p1, curve.m0, curve.m1);
    const Vector3 facing = engine::Forward(car->DestinationOrientation());
    EXPECT_LT(facing.x * travel.x + facing.z * travel.y, 0) << "it drives backwards";
}

TEST_F(CarDriveTest, AVehicleSlowsDownOnItsWayIntoTheLastNode)
{
    Grid({".....", ".....", ".....", ".....", "....."});
    const Ref<CharacterComponent> car = Drive({2, 0}, {2, 1});
    const float modifier = car->GetWorldMapSpeedModifier();
    struct Case {
        float left;
        float share;
    };
    for (const Case c : {Case{3.0f, 0.85f}, Case{1.0f, 0.35f}, Case{0.0f, 0.1f}}) {
        car->GetTransform().SetPosition(At(2, 1) - Vector3(0, 0, c.left));
        Vector3 next = car->GetTransform().Position();
        car->ProcessVehicleMovement(next);
        EXPECT_NEAR(car->MoveSpeedDesired(), Speed * 1.7f * c.share * modifier, 1e-4f) << c.left;
    }
}

} // namespace

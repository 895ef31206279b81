/*
 * Plays the nodes that order a character to walk, follow, wander, patrol or stop, and checks the
 * goal chosen and the moment the script goes on. Act starts a node, Walk carries the walker along
 * its path, and Pass lets a waiting script look at the result, so an arrival shows in test::trail
 * after both have run. Random walks and wandering also keep their state as text keywords in the
 * character's record, and several tests write or damage these to imitate a loaded save.
 */
#include "engine/core/Math.h"
#include "game/weather/Weather.h"
#include "scenario/nodes/character/CharacterNodeTest.h"

namespace Zelk {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MovementNodesTest : public test::CharacterNodeTest {
protected:
    static std::string Saved(const CharacterComponent& walker, std::string_view key)
    {
        return walker.GetCharacter()->GetValue(key);
    }

    // A new walker stands at cell (1, 1) in each test, and the goals and distances below are
    // reckoned from there.
    Ref<CharacterComponent> walker = Placed("Walker", 1, 1, Character::CharacterCaps::None, false);
};

TEST_F(MovementNodesTest, AWalkToAPointWaitsForTheArrivalOnlyWhenAsked)
{
    Point("Well", At(5, 1));
    Act(R"("class": "CharacterMoveToNode", "objectName": "Walker", "pointName": "Well")", owner);
    EXPECT_EQ(test::trail, "a") << "the walk goes on without the script";
    EXPECT_EQ(Goal(*walker), (PathCell{5, 1}));
    Walk({walker});

    Point("Gate", At(1, 4));
    // Either key by itself makes the node hold its child back until the walker has arrived.
    for (const std::string wait : {R"("waitEnd": true)", R"("keepCourse": true)"}) {
        Act(R"("class": "CharacterMoveToNode", "objectName": "Walker", "pointName": "Gate", )" + wait, owner);
        EXPECT_EQ(test::trail, "") << wait;
        Walk({walker});
        // The walker is at the gate by now, but the script finds out when it is next polled.
        Pass();
        EXPECT_EQ(test::trail, "a") << wait;
        EXPECT_EQ(walker->GetCell(), (PathCell{1, 4})) << wait;
        // Puts the walker away from the gate again, so that the second round has a way to go and
        // the node has something to wait for.
        walker->Teleport(At(5, 1), false, false);
    }

    // An unknown point ends the script with an error even though it was told to wait; nothing is
    // left running.
    Act(R"("class": "CharacterMoveToNode", "objectName": "Walker", "pointName": "Nowhere", "waitEnd": true)", owner);
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Final point cannot find: Nowhere")));
    EXPECT_EQ(Running(), 0);
}

TEST_F(MovementNodesTest, AWalkThatKeepsItsCourseFollowsAPointThatMoves)
{
    const Ref<SceneObject> cart = Point("Cart", At(3, 1));
    Act(R"("class": "CharacterMoveToNode", "objectName": "Walker", "pointName": "Cart", "keepCourse": true)", owner);
    Walk({walker});
    // The cart moves after the walker has reached (3, 1) but before the script is polled. The poll
    // therefore finds the point elsewhere, sends the walker on to (3, 4) and holds the child back.
    cart->GetTransform().SetPosition(At(3, 4));
    Pass();
    EXPECT_EQ(test::trail, "");
    EXPECT_EQ(Goal(*walker), (PathCell{3, 4}));
    Walk({walker});
    Pass();
    EXPECT_EQ(test::trail, "a");
}

TEST_F(MovementNodesTest, AWalkNamedRelativeToTheOwnerGoesToItsOwnPoint)
{
    const Ref<SceneObject> guard = walker->GetSceneObject();
    // A relative name is the owner's name, a dot and the given name, so "post" on Walker becomes
    // "Walker.post". No "objectName" is given, and the owner itself walks.
    Point("Walker.post", At(3, 3));
    Point("Walker/Bench", At(4, 4));
    Act(R"("class": "CharacterMoveToNode", "pointName": "post", "relative": true)", guard);
    EXPECT_EQ(Goal(*walker), (PathCell{3, 3}));
}

TEST_F(MovementNodesTest, AWalkThatWaitsStopsTheScriptWhenTheWalkerDies)
{
    const Ref<SceneObject> group = Point("Spots", At(0, 6));
    // With one child in the group the random choice must fall on index 0, which makes the saved
    // index predictable.
    Point("Far", At(6, 6), group);
    Act(R"("class": "CharacterMoveToRandomNode", "objectName": "Walker", "pointName": "Spots",
           "restoreDirectionOnSaveLoad": true, "waitEnd": true)",
        owner);
    EXPECT_EQ(Saved(*walker, "_ENTITY_MOVETOOBJ_PN"), "Spots");
    EXPECT_EQ(Saved(*walker, "_ENTITY_MOVETOOBJ_CI"), "0");
    // A waiting script must not wait for ever for a walker that cannot arrive: the next poll ends
    // it without running the child.
    walker->Kill(CharacterComponent::KillMode::SetAsDead);
    walker->Stop(false);
    Walk({walker});
    Pass();
    EXPECT_EQ(test::trail, "");
    EXPECT_EQ(Running(), 0);
    // Both keywords go together with the walk, so that a later order does not take up the dead
    // walker's goal.
    EXPECT_FALSE(walker->GetCharacter()->HasKey("_ENTITY_MOVETOOBJ_PN"));
    EXPECT_FALSE(walker->GetCharacter()->HasKey("_ENTITY_MOVETOOBJ_CI"));
}

TEST_F(MovementNodesTest, ARandomWalkPicksOnlyChildrenWhoseNameHoldsTheFilterAfterItsFirstLetter)
{
    const Ref<SceneObject> group = Point("Exits", At(0, 6));
    Point("Door1", At(5, 0), group);
    Point("BackDoor", At(5, 5), group);
    Point("Window", At(0, 5), group);
    const std::string keys = R"("class": "CharacterMoveToRandomNode", "objectName": "Walker", "pointName": "Exits", )";
    // The choice is random, so one draw would prove little. "Door1" holds the filter at its first
    // letter and is passed over, "BackDoor" holds it further on and "Window" not at all. If
    // "Door1" had an even chance, twelve draws would miss it once in 4096 runs.
    for (int draw = 0; draw < 12; ++draw) {
        Act(keys + R"("filter": "Door")", owner);
        EXPECT_EQ(Goal(*walker), (PathCell{5, 5}));
    }
    // No child's name holds "/Back", and a group with no fitting child gives the same error as a
    // missing point.
    Act(keys + R"("filter": "/Back")", owner);
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Final point cannot find: Exits")));
}

TEST_F(MovementNodesTest, ASavedRandomWalkResumesToItsPointAndAnUnusableOneIsChosenAfresh)
{
    const Ref<SceneObject> group = Point("Posts", At(0, 6));
    // The points are created in this order, so an index into this list is also the child index
    // that the node saves; index 1 is (5, 5).
    const std::vector<PathCell> posts{{5, 0}, {5, 5}, {0, 5}};
    for (const PathCell& post : posts)
        Point(fmt::format("Post{}{}", post.X, post.Y), At(post.X, post.Y), group);
    const std::string keys = R"("class": "CharacterMoveToRandomNode", "objectName": "Walker", "pointName": "Posts",
        "restoreDirectionOnSaveLoad": true, "waitEnd": true)";
    Character& record = *walker->GetCharacter();

    // As after loading a save made during the walk: the script is gone, the keywords are not.
    for (int index = 0; index < 3; ++index) {
        record.AddKeyValue("_ENTITY_MOVETOOBJ_PN", "Posts");
        record.AddKeyValue("_ENTITY_MOVETOOBJ_CI", std::to_string(index));
        Act(keys, owner);
        EXPECT_EQ(Goal(*walker), posts[static_cast<std::size_t>(index)]) << index;
        // Drops the script that is still waiting, so that the next round begins with nothing but
        // the keywords it writes itself.
        Game::World()->StopStates();
    }

    // With three points the valid indexes are 0 to 2: "3" is one past the end, "-1" lies below the
    // start and "second" cannot be read as a number.
    for (const std::string saved : {"3", "-1", "second"}) {
        record.AddKeyValue("_ENTITY_MOVETOOBJ_PN", "Posts");
        record.AddKeyValue("_ENTITY_MOVETOOBJ_CI", saved);
        Act(keys, owner);
        EXPECT_EQ(test::trail, "") << saved << ": the walk goes on, to a point chosen afresh";
        EXPECT_TRUE(walker->HasPath()) << saved;
        // The node must have replaced the bad text by now, since std::stoi would throw on
        // "second".
        const int index = std::stoi(Saved(*walker, "_ENTITY_MOVETOOBJ_CI"));
        // ASSERT rather than EXPECT, because the index is used on posts right after.
        ASSERT_TRUE(index >= 0 && index < 3) << saved;
        EXPECT_EQ(Goal(*walker), posts[static_cast<std::size_t>(index)]) << saved;
        Game::World()->StopStates();
    }
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("\"second\", which is no whole number")));

    // The saved group matches neither the node's "pointName" nor any object, so the saved goal is
    // given up and the group's name is written anew.
    record.AddKeyValue("_ENTITY_MOVETOOBJ_PN", "Torn down");
    Act(keys, owner);
    EXPECT_TRUE(walker->HasPath()) << "a new point stands in for that of a group that is gone";
    EXPECT_EQ(Saved(*walker, "_ENTITY_MOVETOOBJ_PN"), "Posts");

    // Stopping clears the keywords along with the path; if they stayed, the next random walk would
    // resume the one that was called off.
    Act(R"("class": "CharacterStopNode", "objectName": "Walker")", owner);
    EXPECT_FALSE(walker->HasPath());
    EXPECT_FALSE(record.HasKey("_ENTITY_MOVETOOBJ_PN"));
    EXPECT_FALSE(record.HasKey("_ENTITY_MOVETOOBJ_CI"));
}

TEST_F(MovementNodesTest, AWalkWithTheRotationEndsOnlyWithinTenDegreesOfThePointsFacing)
{
    Point("Spot", At(3, 1))->GetTransform().SetRotation(engine::AngleAxis(90, engine::Axis::Up));
    Act(R"("class": "CharacterMoveToNode", "objectName": "Walker", "pointName": "Spot", "waitEnd": true,
           "useRotation": true)",
        owner);
    Walk({walker});
    // The rotation is set by hand once the walker has arrived, so the facing alone decides. At 79
    // degrees it is 11 away from 90 and the script waits; at 80.5 it is 9.5 away and the script
    // goes on.
    walker->GetTransform().SetRotation(engine::AngleAxis(79, engine::Axis::Up));
    Pass();
    EXPECT_EQ(test::trail, "") << "11 degrees off";
    // While it waits, the node has given the walker the point's rotation as the one to turn to.
    EXPECT_EQ(walker->DestinationOrientation(), engine::AngleAxis(90, engine::Axis::Up));
    walker->GetTransform().SetRotation(engine::AngleAxis(80.5f, engine::Axis::Up));
    Pass();
    EXPECT_EQ(test::trail, "a");
}

TEST_F(MovementNodesTest, AFollowerCatchesUpWithALeaderWhoLetsHimAndNoOtherwise)
{
    const std::string keys = R"("class": "CharacterFollowToNode", "objectName": "Walker", "pointName": "Leader")";
    // This leader is a bare object without a character, placed just near enough that no walk is
    // needed.
    const Ref<SceneObject> leader = Point("Leader", walker->GetTransform().Position() + Vector3(5.9f, 0, 0));
    Act(keys, owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(walker->HasPath()) << "5.9 units is near enough";

    const Ref<CharacterComponent> lead = Placed("Lead", 6, 1, Character::CharacterCaps::None, false);
    lead->SetCanFollowThis(false);
    // Nodes find their target by name, so the old point gives up "Leader" before the character
    // takes it.
    leader->SetName("Unused");
    lead->GetSceneObject().SetName("Leader");
    Act(keys, owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(walker->HasPath()) << "he does not want to be followed";

    // Nothing but the permission differs from the order before, so the walk that follows is due to
    // it alone.
    lead->SetCanFollowThis(true);
    Act(keys, owner);
    EXPECT_EQ(test::trail, "");
    EXPECT_EQ(Goal(*walker), (PathCell{5, 1})) << "the cell beside the leader, on the follower's side";
    Walk({walker});
    Pass();
    EXPECT_EQ(test::trail, "a");
}

TEST_F(MovementNodesTest, AWandererStepsAboutItsAnchorAndBackWhenItStraysTooFar)
{
    const Ref<SceneObject> self = walker->GetSceneObject();
    Character& record = *walker->GetCharacter();
    // The first step stores the cell where the wanderer stands as its anchor, here (1, 1); later
    // steps measure from it.
    Act(R"("class": "CharacterSwingNode")", self);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Saved(*walker, "_SWING_X"), "1");
    EXPECT_EQ(Saved(*walker, "_SWING_Y"), "1");
    const PathCell step = Goal(*walker);
    // The step may be at most two cells, counted along both axes together: (2, 2) gives 1 + 1 = 2
    // and passes, (3, 2) gives 3 and fails.
    EXPECT_LE(std::abs(step.X - 1) + std::abs(step.Y - 1), 2);
    EXPECT_NE(step, (PathCell{1, 1}));
    walker->Stop(false);
    Walk({walker});

    // Where the wanderer is put, and whether it must turn back from there towards its anchor.
    struct Case {
        PathCell at;
        bool back;
    };
    // The anchor stays at (1, 1): 4 and 3 cells off is a radius of 5, and 5 and 1 is beyond it.
    for (const Case c : {Case{{5, 4}, false}, Case{{6, 2}, true}}) {
        walker->Teleport(At(c.at.X, c.at.Y), false, false);
        // The body's position and its cell are set separately, and the node should find both at
        // the new place.
        walker->SetCell(c.at.X, c.at.Y, false);
        Act(R"("class": "CharacterSwingNode")", self);
        const PathCell goal = Goal(*walker);
        EXPECT_LE(std::max(std::abs(goal.X - c.at.X), std::abs(goal.Y - c.at.Y)), 1);
        if (c.back) {
            EXPECT_EQ(walker->Path().size(), 1u);
            // From (6, 2) the anchor lies at a lower X, so a step back must end below 6.
            EXPECT_LT(goal.X, c.at.X);
        }
        walker->Stop(false);
        Walk({walker});
    }

    // An anchor that a damaged save spoilt is taken afresh where the wanderer stands.
    walker->Teleport(At(4, 1), false, false);
    walker->SetCell(4, 1, false);
    // Just the Y half is spoilt, yet X changes from 1 to 4 as well: the anchor is retaken as a
    // pair, so it cannot mix an old and a new place.
    record.AddKeyValue("_SWING_Y", "north");
    Act(R"("class": "CharacterSwingNode")", self);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Saved(*walker, "_SWING_X"), "4");
    EXPECT_EQ(Saved(*walker, "_SWING_Y"), "1");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("_SWING_Y")));
    walker->Stop(false);
    Walk({walker});

    // Panic keeps the wanderer where it is but does not stop the script, whose child still runs.
    record.SetPanicLeft(2);
    Act(R"("class": "CharacterSwingNode")", self);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(walker->HasPath()) << "in panic it does not wander";
}

TEST_F(MovementNodesTest, APatrolWalksToAWaypointByDayOnly)
{
    const Ref<SceneObject> self = walker->GetSceneObject();
    Weather& weather = *Game::World()->GetWeather();
    weather.UpdateDay(true);
    Act(R"("class": "CharacterPatrolNode")", self);
    EXPECT_EQ(test::trail, "");
    // Waypoints are looked up under the owner's name followed by ".waypoints"; without that object
    // the patrol fails, even by day.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("waypoints node not found: Walker.waypoints")));

    const Ref<SceneObject> waypoints = Point("Walker.waypoints", At(0, 6));
    // A single waypoint leaves the patrol no choice, so the goal is certain.
    Point("Corner", At(6, 6), waypoints);
    // At night the node gives no order to walk and passes straight on to its child.
    weather.UpdateDay(false);
    Act(R"("class": "CharacterPatrolNode")", self);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(walker->HasPath()) << "at night";

    weather.UpdateDay(true);
    Act(R"("class": "CharacterPatrolNode")", self);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Goal(*walker), (PathCell{6, 6}));
    EXPECT_FALSE(walker->IsRunning());
}

TEST_F(MovementNodesTest, SmallOrdersStepAsideForgetTheHomeAndNeedTheirCharacter)
{
    Character& record = *walker->GetCharacter();
    for (const char* key : {"_INIT_X", "_INIT_Y", "_INIT_R"})
        record.AddKeyValue(key, "1");
    // Forgetting the home means removing all three keywords, not blanking them, hence HasKey
    // below.
    Act(R"("class": "CharacterResetBackPositionNode", "objectName": "Walker")", owner);
    EXPECT_EQ(test::trail, "a");
    for (const char* key : {"_INIT_X", "_INIT_Y", "_INIT_R"})
        EXPECT_FALSE(record.HasKey(key)) << key;

    Act(R"("class": "CharacterGoAwayNode")", walker->GetSceneObject());
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(player->HasAction()) << "the player goes up to the owner";
    // Ends the action that the node before it gave the player.
    Act(R"("class": "StopAnyActionNode")", owner);
    EXPECT_FALSE(player->HasAction());

    // Each entry lacks something its node needs: a character by that name, any name at all, or the
    // point to turn to.
    for (const std::string keys :
         {R"("class": "CharacterStopNode", "objectName": "Nobody")", R"("class": "CharacterMoveMultiplierNode")",
          R"("class": "CharacterRotateToNode", "objectName": "Walker", "pointName": "Nowhere")"}) {
        Act(keys, owner);
        EXPECT_EQ(test::trail, "") << keys;
        // Taking the errors empties the list, so this counts the current node's own error and not
        // those of earlier rounds.
        EXPECT_EQ(TakeErrors().size(), 1u) << keys;
    }
}

} // namespace
} // namespace Zelk

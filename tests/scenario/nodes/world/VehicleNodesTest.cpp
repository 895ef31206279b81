/*
 * Checks the nodes that create, fuel, drive and place the party's one vehicle. Its state is a
 * record held by the game, with prototype, fuel, location and a drive flag, while the object in
 * the scene appears when the party gets out. Tests therefore look at both sides: game.Vehicle()
 * for the record and Placed() for the object. Setup comes first, since the other nodes have
 * nothing to work on without a record.
 */
#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "game/vehicle/VehicleData.h"
#include "rules/interactive/InteractiveComponent.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

namespace Zelk {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// With a player standing at (4, 0, 6), and a vehicle template that can be placed.
class VehicleNodesTest : public test::NodeTest {
protected:
    // The members declared below are initialised before this body runs, so game and playerObject
    // can already be used here.
    VehicleNodesTest()
    {
        // Setup refuses a prototype whose template is not in the content, so Skiff has to be
        // written before a test asks for it.
        WriteContent("Entities/Interactive/Skiff.template.json",
                     R"({"components": {"InteractiveComponent": {}, "PathBlocker": {}}})");
        playerObject->GetTransform().SetPosition(Vector3(4, 0, 6));
        const Ref<CharacterComponent> component = playerObject->AddComponent<CharacterComponent>();
        component->SetEntity(test::MakeCharacter(Character::CharacterCaps::Player));
        const Ref<PlayerControl> control = playerObject->AddComponent<PlayerControl>();
        control->SetCharacterComponent(component);
        // The nodes find the player through the game, not by the object's name, so the finished
        // control is handed over last.
        game.SetPlayer(control);
    }

    // Makes a root object that a node can look up by name.
    static Ref<SceneObject> Point(const std::string& name, const Vector3& position)
    {
        Ref<SceneObject> point = engine::Scene::Create(name);
        point->GetTransform().SetPosition(position);
        return point;
    }

    // Empty as long as no vehicle stands in the scene; setting one up or driving it does not place
    // it.
    static Ref<SceneObject> Placed() { return engine::Scene::Find("PlayerVehicle"); }

    Game& game = *Game::World();
    Ref<SceneObject> playerObject = engine::Scene::Create("Player");
};

TEST_F(VehicleNodesTest, ASetUpVehicleStartsEmptyAndTakesFuelWithinItsTank)
{
    // Even zero fuel does not fit when there is no vehicle, whereas a full tank accepts zero
    // further down.
    EXPECT_EQ(Ask(R"("class": "VehicleFuelFitInsideNode", "fuel": 0)"), "n") << "no vehicle";
    EXPECT_EQ(Ask(R"("class": "VehicleHasFuelNode")"), "n");

    Act(R"("class": "VehicleSetupNode", "proto": "Skiff")");
    ASSERT_TRUE(game.Vehicle());
    EXPECT_EQ(game.Vehicle()->proto, "Skiff");
    EXPECT_EQ(Ask(R"("class": "PlayerVehicleOnLocationNode")"), "y");
    // Without "value" the node adds 10, and a new vehicle starts at 0.
    Act(R"("class": "VehicleAddFuelNode")");
    EXPECT_EQ(game.Vehicle()->fuel, 10);
    EXPECT_EQ(Ask(R"("class": "VehicleHasFuelNode")"), "y");
    Act(R"("class": "VehicleAddFuelNode", "value": 100)");
    // 10 + 100 would be 110, but the sum is cut to the 55 this tank holds.
    EXPECT_EQ(game.Vehicle()->fuel, 55);
    EXPECT_EQ(Ask(R"("class": "VehicleFuelFitInsideNode", "fuel": 0)"), "y") << "nothing fits a full tank";
    EXPECT_EQ(Ask(R"("class": "VehicleFuelFitInsideNode", "fuel": 1)"), "n");

    // 4 - 10 would be -6; fuel stops at 0 instead of going negative.
    game.Vehicle()->fuel = 4;
    Act(R"("class": "VehicleAddFuelNode", "value": -10)");
    EXPECT_EQ(game.Vehicle()->fuel, 0);
    EXPECT_EQ(Ask(R"("class": "VehicleHasFuelNode")"), "n");

    game.Vehicle()->fuel = 30;
    Act(R"("class": "VehicleSetupNode", "proto": "Skiff")");
    EXPECT_EQ(game.Vehicle()->fuel, 0) << "a new vehicle replaces the old one";

    game.Vehicle()->fuel = 30;
    Act(R"("class": "VehicleSetupNode", "proto": "Raft")");
    // The prototype is looked up before the old vehicle is given up, so a failed setup leaves both
    // its name and its fuel as they were.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Entities/Interactive/Raft")));
    EXPECT_EQ(game.Vehicle()->proto, "Skiff") << "a vehicle the content lacks is not set up";
    EXPECT_EQ(game.Vehicle()->fuel, 30);
}

TEST_F(VehicleNodesTest, ThePartyGetsInAndOutWhereThePlayerStands)
{
    Act(R"("class": "VehicleSetupNode", "proto": "Skiff")");
    // A vehicle that was just set up stands at the place but is not driven, and this node asks
    // about driving.
    EXPECT_EQ(Ask(R"("class": "IsCarAvailableNode")"), "n");
    Act(R"("class": "VehicleDriveNode")");
    EXPECT_EQ(Ask(R"("class": "IsCarAvailableNode")"), "y");

    // Changed by hand so that the last check proves something: getting out has to write the
    // current place back into the record.
    game.Vehicle()->location = "Elsewhere";
    EXPECT_EQ(Ask(R"("class": "PlayerVehicleOnLocationNode")"), "n");
    Act(R"("class": "VehicleEjectNode")");
    ASSERT_TRUE(Placed());
    // The vehicle appears where the player stands, the position given in the constructor.
    EXPECT_EQ(Placed()->GetTransform().Position(), Vector3(4, 0, 6));
    EXPECT_EQ(Ask(R"("class": "IsCarAvailableNode")"), "n") << "standing in a level is not driven";
    EXPECT_EQ(Ask(R"("class": "PlayerVehicleOnLocationNode")"), "y");
}

TEST_F(VehicleNodesTest, WithoutAVehicleDrivingAndLeavingItStopTheScript)
{
    for (const std::string keys : {R"("class": "VehicleDriveNode")", R"("class": "VehicleEjectNode")"}) {
        test::trail.clear();
        Act(keys);
        EXPECT_EQ(test::trail, "") << keys;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no vehicle"))) << keys;
    }
    EXPECT_FALSE(Placed());
}

TEST_F(VehicleNodesTest, PlacingTheCarStopsItAtItsPointAndMovesThePlayer)
{
    // This is the point the node uses when "enterVehiclePointName" is left out.
    Point("EnterVehiclePoint", Vector3(10, 0, 20));
    Point("OutVehiclePoint", Vector3(12, 0, 20));
    const std::string keys = R"("class": "PlaceCarNode", "playerPointName": "OutVehiclePoint")";
    Act(R"("class": "VehicleSetupNode", "proto": "Skiff")");
    Act(keys);
    // With the party on foot the node changes nothing, yet the chain goes on.
    EXPECT_FALSE(Placed()) << "the party is not in the vehicle";
    EXPECT_EQ(playerObject->GetTransform().Position(), Vector3(4, 0, 6));

    game.Vehicle()->drive = true;
    Act(keys);
    ASSERT_TRUE(Placed());
    EXPECT_EQ(Placed()->GetTransform().Position(), Vector3(10, 0, 20));
    EXPECT_FALSE(game.IsDriveVehicle());
    EXPECT_EQ(playerObject->GetTransform().Position(), Vector3(12, 0, 20));
    // One letter for the setup and one for each placing, including the one that had nothing to do.
    EXPECT_EQ(test::trail, "aaa");

    game.Vehicle()->drive = true;
    // The player was just moved to (12, 0, 20). Putting him back lets the last check tell a player
    // left alone from one moved again.
    playerObject->GetTransform().SetPosition(Vector3(4, 0, 6));
    Act(R"("class": "PlaceCarNode")");
    EXPECT_FALSE(game.IsDriveVehicle());
    EXPECT_EQ(playerObject->GetTransform().Position(), Vector3(4, 0, 6)) << "without a player point nobody moves";
}

TEST_F(VehicleNodesTest, PlacingTheCarAtAMissingPointStopsTheScript)
{
    Act(R"("class": "VehicleSetupNode", "proto": "Skiff")");
    game.Vehicle()->drive = true;
    // Drops the letter the setup left, so the empty trail below speaks for the placing alone.
    test::trail.clear();
    Act(R"("class": "PlaceCarNode", "enterVehiclePointName": "Pier")");
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Pier")));
    // The point has to be found before the drive flag is cleared, or the party would be out of a
    // vehicle that stands nowhere.
    EXPECT_TRUE(game.IsDriveVehicle()) << "the party stays in the vehicle";
}

} // namespace
} // namespace Zelk

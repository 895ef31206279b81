/*
 * Checks the party's vehicle: fuel use and its limits, the saved record, its placing in a scene
 * and its part in the save header. The fixture gives the game a Buggy and counts the events that
 * report an empty tank. Tests change the vehicle's fields directly, call the game's methods, and
 * read the result from the vehicle, the scene or the JSON written.
 */
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/events/GlobalEvents.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class VehicleTest : public test::GameTest {
protected:
    VehicleTest()
    {
        game.gameEvents().onVehicleFuelFinished.Add(this, [this] { ++fuelEvents; });
    }

    Game& game = *Game::World();
    // The comma expression adds the Buggy before the reference is bound, and needs game to be
    // declared above. After another AddVehicle or SetVehicle the reference may no longer be the
    // game's vehicle, so such tests call game.Vehicle() again.
    VehicleData& vehicle = (game.AddVehicle("Buggy"), *game.Vehicle());
    int fuelEvents = 0;
};

TEST_F(VehicleTest, DrivingOnTheLastFuelEmptiesTheTankOnce)
{
    vehicle.fuel = 1;
    game.VehicleMoved(100);
    EXPECT_EQ(vehicle.fuel, 0);
    EXPECT_EQ(vehicle.distance, 100);
    EXPECT_EQ(fuelEvents, 1);
    // With an empty tank a move adds no distance and raises no second event.
    game.VehicleMoved(100);
    EXPECT_EQ(vehicle.distance, 100);
    EXPECT_EQ(fuelEvents, 1);
    EXPECT_FALSE(game.VehicleHasFuel());
}

TEST_F(VehicleTest, FuelStaysWithinTheTank)
{
    // 55 is the Buggy's maxFuel. Adding 100 stops there, and taking 10 from 5 stops at 0. For the
    // fit, 50 + 10 = 60 is too much while 45 + 10 = 55 just fills the tank.
    game.VehicleAddFuel(100);
    EXPECT_EQ(vehicle.fuel, 55);
    vehicle.fuel = 5;
    game.VehicleAddFuel(-10);
    EXPECT_EQ(vehicle.fuel, 0);
    vehicle.fuel = 50;
    EXPECT_FALSE(game.VehicleFuelFitInside(10));
    vehicle.fuel = 45;
    EXPECT_TRUE(game.VehicleFuelFitInside(10));
}

TEST_F(VehicleTest, TheRecordKeepsItsKeysInOrder)
{
    vehicle.drive = true;
    vehicle.fuel = 12.5f;
    vehicle.location = "Shore";
    Json saved = Json::Object();
    vehicle.Serialize(saved);
    // Comparing the text pins the order of the keys, and also that numbers and flags are written
    // as strings.
    EXPECT_EQ(saved.ToString(), R"({"drive":"true","proto":"Buggy","fuel":"12.5","speed":"4","location":"Shore",)"
                                R"("inventory":[],"fuelConsumption":"0.0125","maxFuel":"55","distance":"0"})");
    VehicleData read;
    read.Deserialize(saved);
    Json again = Json::Object();
    read.Serialize(again);
    EXPECT_EQ(again, saved);

    // Reading an empty record clears what the earlier read left behind instead of keeping it.
    read.Deserialize(Json::Object());
    EXPECT_FALSE(read.drive);
    EXPECT_EQ(read.maxFuel, 0);
}

TEST_F(VehicleTest, EjectingAgainTakesAwayOnlyTheVehiclePlacedBefore)
{
    WriteContent("Entities/Interactive/Buggy.template.json",
                 R"({"components": {"InteractiveComponent": {}, "PathBlocker": {}}})");
    vehicle.drive = true;
    game.VehicleEject(Vector3(1, 0, 2), Quaternion());
    game.VehicleEject(Vector3(3, 0, 4), Quaternion());
    RunFrames(1);
    ASSERT_EQ(engine::Scene::FindAll<InteractiveComponent>().size(), 1u);
    EXPECT_EQ(engine::Scene::Find("PlayerVehicle")->GetTransform().Position(), Vector3(3, 0, 4));
    EXPECT_FALSE(vehicle.drive);

    // The clearing stops at the first object of that name that is no placed vehicle.
    engine::DestroyImmediate(Ref<engine::Object>(engine::Scene::Find("PlayerVehicle")));
    engine::Scene::Create("PlayerVehicle");
    game.VehicleEject(Vector3(5, 0, 6), Quaternion());
    game.VehicleEject(Vector3(7, 0, 8), Quaternion());
    RunFrames(1);
    // The bare object has no InteractiveComponent and ends the clearing at once, so the vehicles
    // of both later ejects stay and make two.
    EXPECT_EQ(engine::Scene::FindAll<InteractiveComponent>().size(), 2u);
}

TEST_F(VehicleTest, ADrivenVehicleEntersALevelWithTheParty)
{
    std::vector<std::string> arrivals;
    GlobalEvents::AddListener<GlobalEvents::LevelLoaded>(
        this, [&arrivals](const GlobalEvents::LevelLoaded& loaded) { arrivals.push_back(loaded.levelEnterance); });
    // Takes the place of the fixture's Buggy.
    game.AddVehicle("SandSkiff");
    game.Vehicle()->drive = true;
    RunFrames(1);
    game.NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(6);

    const Ref<SceneObject> placed = engine::Scene::Find("PlayerVehicle");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetTransform().Position(), engine::Scene::Find("EnterPoint")->GetTransform().Position());
    // The trip asked for EnterPoint, but that spot goes to the vehicle and the party arrives at
    // OutVehiclePoint.
    EXPECT_THAT(arrivals, testing::ElementsAre("OutVehiclePoint"));
    EXPECT_FALSE(game.Vehicle()->drive);
    EXPECT_EQ(game.Vehicle()->location, "Beginning");
}

TEST_F(VehicleTest, TheSaveHeaderCarriesTheVehicleOnlyWhileThereIsOne)
{
    vehicle.fuel = 20;
    Json header = game.SerializeHeader();
    header.Set("level", "Shore");
    ASSERT_TRUE(header.Has("vehicle"));
    // Without a vehicle in the game, the fuel of 20 read below can come only from the header.
    game.SetVehicle(nullptr);
    game.DeserializeHeader(header);
    ASSERT_TRUE(game.Vehicle());
    EXPECT_EQ(game.Vehicle()->fuel, 20);

    header.Remove("vehicle");
    game.DeserializeHeader(header);
    EXPECT_FALSE(game.Vehicle());
}

} // namespace

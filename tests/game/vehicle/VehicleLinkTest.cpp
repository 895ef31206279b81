/*
 * Checks the player's vehicle in a running test game: brake and engine force, lights, engine
 * sounds, the car the party leaves behind, wheel rotation, and the observer that hands the current
 * player to a panel. The fixture builds a bare link or a player control by hand, while the fuel
 * and ejection tests go through the game world and the Runabout. State is pushed in through
 * Game::World() or a transform, frames let the components react, and their fields are read back.
 * The observer test runs no frames, since it expects changes to arrive during the SetPlayer or
 * SetActive call itself.
 */
#include "game/vehicle/VehicleLink.h"
#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/world/PlayerObserver.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

class VehicleModelTest : public GameTest {
protected:
    // Fills in by hand one headlight object and one brake light. The sounds stay unset, so a test
    // built on this link can look at force and lights but not at what the engine plays.
    Ref<VehicleLink> MakeLink()
    {
        Ref<VehicleLink> link = engine::Scene::Create("Truck")->AddComponent<VehicleLink>();
        link->_mainLight = engine::Scene::Create("Headlights");
        link->_breakLights = {engine::Scene::Create("BrakeLight")->AddComponent<engine::Light>()};
        return link;
    }

    // The entity goes into the component before the component goes into the control, so the
    // returned control already leads to a complete Player character. It is not yet the world's
    // player; the test decides when to call SetPlayer.
    Ref<PlayerControl> MakePlayer(const std::string& name)
    {
        const Ref<SceneObject> body = engine::Scene::Create(name);
        const Ref<CharacterComponent> component = body->AddComponent<CharacterComponent>();
        component->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
        Ref<PlayerControl> control = body->AddComponent<PlayerControl>();
        control->SetCharacterComponent(component);
        return control;
    }
};

} // namespace

TEST_F(VehicleModelTest, AStandingVehicleBrakesHardAndADrivingOneFollowsItsSpeed)
{
    const Ref<VehicleLink> link = MakeLink();
    // Starts away from the standing speed, because a force that began at 0 would pass even if the
    // link never touched it.
    link->_engineForce = 1;
    RunFrames(90);
    // A fresh game is not outdoors, so it is night: the base brake of 2 is added and the headlights are on.
    EXPECT_FLOAT_EQ(link->_engineForce, 0);
    EXPECT_FLOAT_EQ(link->_breakLights[0]->intensity, VehicleLink::MaxBrake);
    EXPECT_TRUE(link->_breakLights[0]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(link->_mainLight->ActiveSelf());

    // Only the world's speed changes here; the link has to pick it up over the following frames.
    // The force closes in on 0.25, so it is compared with a small tolerance.
    Game::World()->VehicleCurrentSpeed = 0.25f;
    RunFrames(90);
    EXPECT_NEAR(link->_engineForce, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(link->_breakLights[0]->intensity, 0.75f);
    EXPECT_TRUE(link->_breakLights[0]->GetSceneObject().ActiveSelf()) << "brake lights show at night while driving";
}

TEST_F(VehicleModelTest, TheDrivenRunaboutIdlesWithFuelAndSputtersWhenItRunsDry)
{
    Game& game = *Game::World();
    // The vehicle and its fuel belong to Game, so they are set up before the car is built; the
    // car's sounds then follow that fuel.
    game.AddVehicle("Runabout");
    game.VehicleAddFuel(1);
    const Ref<SceneObject> car = Build(R"({"template": "Prefabs/Vehicles/Runabout"})");
    const Ref<VehicleLink> link = car->GetComponent<VehicleLink>();
    // Ends the test if a reference is missing, since the sounds are dereferenced below without
    // another check.
    ASSERT_TRUE(link && link->_soundD && link->_soundN && link->_soundNoFuel);
    EXPECT_EQ(link->_breakLights.size(), 2u);
    EXPECT_EQ(car->GetComponent<WheelsMotion>()->wheels.size(), 4u);
    RunFrames(2);
    EXPECT_TRUE(link->_soundN->IsPlaying());
    EXPECT_FLOAT_EQ(link->_soundN->Volume(), 1) << "standing, the engine idles";
    EXPECT_FALSE(link->_soundNoFuel->IsPlaying());

    // Driving 100 uses up the single unit of fuel. One frame is enough for the link to notice: the
    // idle sound drops to volume 0 and the no-fuel sound starts.
    game.VehicleMoved(100);
    RunFrames(1);
    EXPECT_TRUE(link->_soundNoFuel->IsPlaying());
    EXPECT_FLOAT_EQ(link->_soundN->Volume(), 0) << "a dry engine is silent";
}

TEST_F(VehicleModelTest, TheRunaboutLeftStandingCanBeUsedLikeAnyOtherCar)
{
    Game& game = *Game::World();
    game.AddVehicle("Runabout");
    // Ejecting puts the vehicle down at the given place as a scene object, which is then found by
    // the name PlayerVehicle.
    game.VehicleEject(Vector3(4, 0, 4), engine::NoRotation);
    const Ref<SceneObject> car = engine::Scene::Find("PlayerVehicle");
    ASSERT_TRUE(car);
    const Ref<InteractiveComponent> use = car->GetComponent<InteractiveComponent>();
    ASSERT_TRUE(use && use->interactive());
    EXPECT_EQ(use->interactive()->Prototype()->Name(), "Runabout");
    EXPECT_TRUE(use->CanUse()) << "a car placed where the party leaves it has its own record";
    EXPECT_TRUE(car->Find("OutVehiclePoint"));
}

TEST_F(VehicleModelTest, WheelsTurnWhenTheVehicleTurnsOnTheSpot)
{
    const Ref<WheelsMotion> motion = engine::Scene::Create("Truck")->AddComponent<WheelsMotion>();
    const Ref<SceneObject> wheel = engine::Scene::Create("Wheel");
    // As a child of the vehicle the wheel is read by its local rotation, so the body's own yaw
    // does not count; the angle seen there is what WheelsMotion added.
    wheel->SetParent(Ref<SceneObject>(&motion->GetSceneObject()));
    motion->wheels = {Ref<engine::Transform>(&wheel->GetTransform())};
    RunFrames(2);
    EXPECT_FLOAT_EQ(engine::Angle(wheel->GetTransform().LocalRotation(), engine::NoRotation), 0);

    // The vehicle yaws by 30 degrees without changing position, so the wheel's turn cannot come
    // from distance covered. The local angle goes from 0 to about 30.
    motion->GetSceneObject().GetTransform().SetRotation(engine::FromEuler(0, 30, 0));
    RunFrames(1);
    EXPECT_NEAR(engine::Angle(wheel->GetTransform().LocalRotation(), engine::NoRotation), 30, 0.01f);
}

TEST_F(VehicleModelTest, APlayerObserverFollowsThePlayer)
{
    const Ref<PlayerControl> first = MakePlayer("First");
    Game::World()->SetPlayer(first);
    const Ref<SceneObject> panel = engine::Scene::Create("Panel");
    // The panel is inactive while the observer is added, so _storage can be assigned before
    // activation makes the observer put the current player's character into it.
    panel->SetActive(false);
    const Ref<PlayerObserver> observer = panel->AddComponent<PlayerObserver>();
    observer->_storage = panel->AddComponent<CharacterComponetStorage>();
    panel->SetActive(true);
    EXPECT_EQ(observer->_storage->CharacterComponent.Value(), first->GetCharacterComponent());

    const Ref<PlayerControl> second = MakePlayer("Second");
    Game::World()->SetPlayer(second);
    EXPECT_EQ(observer->_storage->CharacterComponent.Value(), second->GetCharacterComponent());
    Game::World()->SetPlayer(nullptr);
    EXPECT_EQ(observer->_storage->CharacterComponent.Value(), second->GetCharacterComponent())
        << "no player is ignored";

    // An inactive observer must not react: the world goes back to the first player, yet the
    // storage keeps the second.
    panel->SetActive(false);
    Game::World()->SetPlayer(first);
    EXPECT_EQ(observer->_storage->CharacterComponent.Value(), second->GetCharacterComponent());
}

} // namespace Zelk::test

/*
 * Drives a vehicle's lights and engine sounds from the game state, and turns its wheels from its
 * movement. Each frame `ChooseDrive` turns speed, or else the player's path, into a target force,
 * a rate and brake values; `Update` eases the force toward the target and applies the rest. The
 * wheels need none of this: they compare the object's pose with that of the last frame.
 */
#include "game/vehicle/VehicleLink.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

// Change of engine force per second: from 0 to 1 takes half a second at the cruise rate, from 1 to
// 0 a full second at the stop rate.
constexpr float CruiseRate = 2;
constexpr float StopRate = 1;
/// Closer than this to the last node of its path, the vehicle brakes to a stop.
constexpr float StoppingDistance = 2;
constexpr float BrakePerUnit = 5;
constexpr float MaxPitch = 3;
constexpr float PitchPerForce = 1.5f;

} // namespace

void VehicleLink::Describe(engine::Type<VehicleLink>& type)
{
    type.Field("_mainLight", &VehicleLink::_mainLight)
        .Field("_breakLights", &VehicleLink::_breakLights)
        .Field("_soundD", &VehicleLink::_soundD)
        .Field("_soundN", &VehicleLink::_soundN)
        .Field("_soundNoFuel", &VehicleLink::_soundNoFuel)
        .Field("_engineForce", &VehicleLink::_engineForce);
}

void VehicleLink::OnEnable()
{
    // Subscribes only while enabled, and `OnDisable` takes the same handler off again. Without a
    // world there is nothing to subscribe to.
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().onVehicleFuelFinished.Add(this, &VehicleLink::OnFuelFinished);
}

void VehicleLink::OnDisable()
{
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().onVehicleFuelFinished.Remove(this, &VehicleLink::OnFuelFinished);
}

void VehicleLink::OnFuelFinished()
{
    if (_soundNoFuel)
        _soundNoFuel->Play();
}

// The cases go in order of priority: a reported speed wins, then a missing, idle or waiting
// character means standing, and only then does the path decide.
VehicleLink::Drive VehicleLink::ChooseDrive(bool night) const
{
    const Ref<Game>& game = Game::World();
    const float base = night ? NightBrake : 0;
    const float speed = game ? game->VehicleCurrentSpeed : 0;
    if (speed > 0) {
        // Speeds above 1 count as full force. A speed of 0.4 gives target 0.4 and brake 0.6, while
        // 1 or more gives no brake at all.
        const float target = engine::Clamp(speed, 0.0f, 1.0f);
        return {target, CruiseRate, 1 - target, night};
    }
    const Ref<CharacterComponent> character = Game::PlayerCharacter();
    if (!character || character->Path().empty() || character->InWaiting)
        return {0, StopRate, base + StandingBrake, true};
    // With further nodes ahead the vehicle goes at full force; the distance matters only for the
    // last node.
    if (character->Path().size() > 1)
        return {1, CruiseRate, base, night};
    const float distance = engine::Distance(character->Path().front().GetPosition(),
                                            character->GetSceneObject().GetTransform().Position());
    // Braking grows as the last node comes nearer: at distance 1 the addition is 5 less than
    // `StandingBrake`, at distance 0 it is all of it. The floor of 0 keeps a distant node from
    // taking brake away from the night's base value.
    const float brake = base + std::max(0.0f, StandingBrake - BrakePerUnit * distance);
    if (distance < StoppingDistance)
        return {0, StopRate, brake, true};
    return {1, CruiseRate, brake, night};
}

void VehicleLink::Update()
{
    const Ref<Game>& game = Game::World();
    const Ref<Weather> weather = game ? game->GetWeather() : nullptr;
    // Without a world or weather it counts as night, so the main light stays on.
    const bool night = !weather || !weather->IsDay();
    const bool fuel = game && game->VehicleHasFuel();
    const Drive drive = ChooseDrive(night);
    // Eased by frame time, so lights react at once but the engine sounds follow gradually, at the
    // same pace at any frame rate.
    _engineForce = engine::MoveTowards(_engineForce, drive.target, drive.rate * engine::Time::DeltaTime());

    if (_mainLight)
        _mainLight->SetActive(night);
    for (const Ref<engine::Light>& light : _breakLights) {
        if (!light)
            continue;
        // The night base and the standing brake are added up, so the sum is limited only here.
        light->intensity = engine::Clamp(drive.brake, 0.0f, MaxBrake);
        light->GetSceneObject().SetActive(drive.brakeLights);
    }
    if (_soundD) {
        // The pitch stays at 1 until the force passes two thirds, and reaches 1.5 at force 1. The
        // volumes of the two sounds mirror each other: force 0.25 plays this one at 0.25 and the
        // other at 0.75. Without fuel both are silent.
        _soundD->SetPitch(engine::Clamp(_engineForce * PitchPerForce, 1.0f, MaxPitch));
        _soundD->SetVolume(fuel ? _engineForce : 0);
    }
    if (_soundN)
        _soundN->SetVolume(fuel ? 1 - _engineForce : 0);
}

void WheelsMotion::Describe(engine::Type<WheelsMotion>& type)
{
    type.Field("wheels", &WheelsMotion::wheels)
        .Field("prevPos", &WheelsMotion::prevPos)
        .Field("prevRot", &WheelsMotion::prevRot);
}

void WheelsMotion::Start()
{
    // Records the starting pose, so that the first update measures movement from here and not from
    // whatever the fields held.
    const engine::Transform& transform = GetSceneObject().GetTransform();
    prevPos = transform.Position();
    prevRot = transform.Rotation();
}

void WheelsMotion::Update()
{
    const engine::Transform& transform = GetSceneObject().GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // Turning on the spot counts as well as rolling.
    const float motion = engine::Distance(position, prevPos) + engine::Angle(rotation, prevRot);
    if (motion <= 0)
        return;
    // Distance and angle are added as plain numbers: moving 0.5 while turning by 3 rolls each
    // wheel by 3.5.
    const Quaternion roll = engine::AngleAxis(motion, Vector3(0, 1, 0));
    for (const Ref<engine::Transform>& wheel : wheels) {
        // Multiplied on the right, so the roll is about the wheel's own y axis and adds to its
        // present rotation.
        if (wheel)
            wheel->SetLocalRotation(wheel->LocalRotation() * roll);
    }
    prevPos = position;
    prevRot = rotation;
}

} // namespace Zelk

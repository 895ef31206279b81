/*
 * Looks after the party's single vehicle: its fuel, the level it was left in and whether it is
 * being driven. _vehicle is empty when the party has none, and the queries then answer false. On
 * entering a level PlaceVehicleOnEntry may have VehicleEject put the vehicle into the scene, and
 * it points mLevelEntrance at the exit that comes with it. VehicleMoved burns fuel by distance and
 * calls OnFuelFinished when the tank runs dry.
 */
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/resources/RefUtils.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr float WorldMapVehicleScale = 0.25f;
constexpr std::string_view PlacedVehicleName = "PlayerVehicle";
constexpr std::string_view TemplateExtension = RefUtils::GetExt<engine::Template>();
/// Where a driven vehicle stops in a level; without it, at the party's entrance.
constexpr std::string_view VehicleArrivalName = "EnterVehiclePoint";
/// A level of battle, which no vehicle drives into.
constexpr std::string_view BattleArrivalName = "EnterVehiclePointBattle";
/// The party's entrance that comes with the vehicle's template.
constexpr std::string_view VehicleExitName = "OutVehiclePoint";

} // namespace

void Game::SetVehicle(std::unique_ptr<VehicleData> vehicle)
{
    _vehicle = std::move(vehicle);
}

void Game::AddVehicle(const std::string& proto)
{
    // An earlier vehicle is dropped along with its state; the new one counts as being in the
    // current level.
    _vehicle = std::make_unique<VehicleData>();
    _vehicle->proto = proto;
    _vehicle->location = LevelName();
}

bool Game::IsDriveVehicle() const
{
    return _vehicle && _vehicle->drive;
}

bool Game::VehicleHasFuel() const
{
    return _vehicle && _vehicle->fuel > 0;
}

bool Game::VehicleFuelFitInside(int amount) const
{
    // The whole amount has to fit: with a maximum of 50, adding 10 fits at 40 but not at 41.
    return _vehicle && _vehicle->fuel + static_cast<float>(amount) <= _vehicle->maxFuel;
}

void Game::VehicleAddFuel(float amount)
{
    if (_vehicle)
        _vehicle->fuel = FuelAfterAdding(_vehicle->fuel, amount, _vehicle->maxFuel);
}

bool Game::VehicleOnLocation() const
{
    return _vehicle && _vehicle->location == LevelName();
}

void Game::VehicleMoved(float distance)
{
    // Movement on an empty tank is not counted, which also keeps OnFuelFinished to one call per
    // emptying instead of one for each further step.
    if (!_vehicle || _vehicle->fuel <= 0)
        return;
    _vehicle->distance += distance;
    _vehicle->fuel -= _vehicle->fuelConsumption * distance;
    // With a consumption of 0.5 and 3 units left, a distance of 10 would leave -2; the tank is set
    // to 0, while the full distance stays counted.
    if (_vehicle->fuel <= 0) {
        _vehicle->fuel = 0;
        OnFuelFinished();
    }
}

void Game::OnFuelFinished()
{
    if (const Ref<PlayerControl> player = Player())
        player->Stop(true);
    Msg(true, "vehicle.fuel_empty");
    gameEvents().OnVehicleFuelFinished();
}

void Game::VehicleEject(const Vector3& position, const Quaternion& rotation)
{
    if (!_vehicle)
        return;
    // Earlier copies go first, so that the scene does not show the same vehicle twice.
    RemovePlacedVehicles();
    const std::string path = EntityProto::KindPath(InteractiveProto::KindFolder) + _vehicle->proto;
    if (const Shared<engine::Template> look = ResourceManager::Load<engine::Template>(path, TemplateExtension)) {
        const Ref<SceneObject> placed = engine::Instantiate(*look, position, rotation);
        placed->SetName(std::string(PlacedVehicleName));
        const float scale = IsOnWorldMap() ? WorldMapVehicleScale : 1.0f;
        placed->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
        if (const Ref<PathBlocker> blocker = placed->GetComponent<PathBlocker>())
            blocker->Lock();
    }
    _vehicle->location = LevelName();
    _vehicle->drive = false;
}

void Game::PlaceVehicleOnEntry()
{
    if (!_vehicle)
        return;
    if (_vehicle->drive) {
        // Here the party stays in the vehicle: nothing is set down and mLevelEntrance keeps its
        // value.
        if (IsOnWorldMap() || engine::Scene::Find(BattleArrivalName))
            return;
        Ref<SceneObject> arrival = engine::Scene::Find(VehicleArrivalName);
        if (!arrival)
            arrival = engine::Scene::Find(mLevelEntrance);
        // Without a place to stop the vehicle stays out, and the party enters as it would on foot.
        if (!arrival)
            return;
        // The fallback above still needed the old entrance name, so the change comes only now.
        // PlaceParty looks up the new name next and lets the party out at the vehicle.
        mLevelEntrance = VehicleExitName;
        VehicleEject(arrival->GetTransform().Position(), arrival->GetTransform().Rotation());
    } else if (mLevelEntrance == WorldMapEntrance && _prevLevelName == _vehicle->location &&
               _worldMapID == _vehicle->worldmapId) {
        // The vehicle stood in the level the party has just left, and on this same world map, so
        // it appears on the map at the party's position.
        mLevelEntrance = VehicleExitName;
        VehicleEject(Vector3(m_WorldPos.x, 0, m_WorldPos.y), Quaternion());
    }
}

void Game::RemovePlacedVehicles()
{
    // Only a vehicle that was placed here, with its blocker and its interactive part, is taken away.
    while (const Ref<SceneObject> placed = engine::Scene::Find(PlacedVehicleName)) {
        if (!placed->GetComponent<PathBlocker>() || !placed->GetComponent<InteractiveComponent>())
            return;
        // The removal must be immediate: an object destroyed later would be found again by the
        // next Find, and the loop would not end.
        engine::DestroyImmediate(Ref<engine::Object>(placed));
    }
}

} // namespace Zelk

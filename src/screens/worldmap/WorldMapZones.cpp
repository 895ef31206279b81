/*
 * Ties trigger areas on the world map to the view that knows where the party stands. Once its
 * location is known, a zone reveals itself a single time: it clears fog, shows its visual and
 * marks a vehicle left there. Independently of that, the trigger callbacks count the player's
 * colliders, so that the first one in and the last one out report arrival and departure to the
 * view. A city zone repeats the arrival report on every frame the party is inside, which lets the
 * entrance follow the player.
 */
#include "screens/worldmap/WorldMapZones.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "game/worldmap/WorldMap.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"
#include "screens/worldmap/WorldMapView.h"

namespace Zelk {

namespace {

// The level's scenery and the hidden team mates overlap the zones too, and would leave the view standing at a place
// the party never reached.
bool IsThePlayersCollider(const engine::Collider& collider)
{
    // The collider may sit on a child of the figure, so the character is sought among its parents.
    // Scenery has none and fails the null test.
    const Ref<CharacterComponent> character = collider.GetComponentInParent<CharacterComponent>();
    return character && character->IsPlayer();
}

} // namespace

void WorldMapZone::Describe(engine::Type<WorldMapZone>& type)
{
    type.Field("LevelPath", &WorldMapZone::LevelPath)
        .Field("EnterPoint", &WorldMapZone::EnterPoint)
        .Field("_visualZone", &WorldMapZone::_visualZone)
        .Field("WorldMap", &WorldMapZone::WorldMap)
        .Field("CanFind", &WorldMapZone::CanFind)
        .Field("showIntro", &WorldMapZone::showIntro);
}

bool WorldMapZone::IsKnown() const
{
    // Without a game nothing counts as known, so zones stay hidden instead of following a null.
    const Ref<Game>& game = Game::World();
    return game && game->map().HasLocation(LevelPath);
}

void WorldMapZone::Start()
{
    // A view set in the scene data wins over the search. The search may find none, which is why
    // later uses test the pointer.
    if (!WorldMap) {
        const std::vector<Ref<WorldMapView>> views = engine::Scene::FindAll<WorldMapView>();
        if (!views.empty())
            WorldMap = views.front();
    }
    if (_visualZone)
        _visualZone->SetActive(IsKnown());
}

void WorldMapZone::Update()
{
    const Ref<Game>& game = Game::World();
    // The flag is tested first, so a revealed zone does no further work. While a level loads, the
    // zone waits and tries again on the next frame.
    if (showed || !game || game->IsLevelLoading() || !IsKnown())
        return;
    Reveal();
}

void WorldMapZone::Reveal()
{
    // Fog is cleared by grid node, not by world position. Without a grid or a node the zone logs
    // one warning and still appears.
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (const Node* node = grid ? grid->FindNode(GetTransform().Position()) : nullptr)
        Game::FogOfWarStep(node->x, node->y, FogRadius);
    else
        Log::WarningOnce("{} lies off the walk grid; it clears no fog", Whereabouts());
    if (_visualZone)
        _visualZone->SetActive(true);
    // Set even if no fog was cleared, so the attempt is not repeated.
    showed = true;
    MarkParkedVehicle();
}

void WorldMapZone::MarkParkedVehicle()
{
    // The game is not tested here because Update has done so before calling Reveal.
    const VehicleData* vehicle = Game::World()->Vehicle();
    if (!vehicle || vehicle->drive || !_visualZone)
        return;
    if (!engine::Text::EqualsIgnoreCase(vehicle->location, LevelPath))
        return;
    const Shared<engine::Template> stop =
        ResourceManager::Load<engine::Template>(std::string(CarStopTemplate), ResourceManager::EXT_TEMPLATE);
    if (!stop) {
        Log::WarningOnce("{}: the template {} is missing", Whereabouts(), CarStopTemplate);
        return;
    }
    engine::Instantiate(*stop, _visualZone->GetTransform().Position(), engine::NoRotation, _visualZone);
}

void WorldMapZone::OnTriggerEnter(engine::Collider& other)
{
    // A figure of several colliders enters with its first one and leaves with its last.
    if (!IsThePlayersCollider(other) || _playerColliders++ > 0)
        return;
    // The collider is already counted at this point, so a refused entry still balances with its
    // exit.
    if (!CanFind && !IsKnown())
        return;
    inZone = true;
    if (_visualZone)
        _visualZone->SetActive(true);
    if (WorldMap)
        WorldMap->OnEnterZone(LevelPath, EnterPoint, showIntro);
}

void WorldMapZone::OnTriggerExit(engine::Collider& other)
{
    // Testing for zero before the decrement keeps an unmatched exit from making the count
    // negative. With two colliders inside, the first exit leaves 1 and returns; the second reaches
    // 0 and goes on.
    if (!IsThePlayersCollider(other) || _playerColliders == 0 || --_playerColliders > 0)
        return;
    inZone = false;
    if (WorldMap)
        WorldMap->OnLeaveZone();
}

void WorldMapCityZone::Entrance::Describe(engine::Type<Entrance>& type)
{
    type.Field("transform", &Entrance::transform).Field("EnterPoint", &Entrance::EnterPoint);
}

void WorldMapCityZone::Describe(engine::Type<WorldMapCityZone>& type)
{
    type.Extends<WorldMapZone>().Field("Entrances", &WorldMapCityZone::Entrances);
}

void WorldMapCityZone::Update()
{
    WorldMapZone::Update();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!inZone || !WorldMap || !player)
        return;
    // If no entrance has a transform, the view keeps the default entrance that OnTriggerEnter gave
    // it.
    if (const Entrance* entrance = NearestEntrance(player->GetTransform().Position()))
        WorldMap->OnEnterZone(LevelPath, entrance->EnterPoint, showIntro);
}

// Of equal distances the first entrance wins.
const WorldMapCityZone::Entrance* WorldMapCityZone::NearestEntrance(const Vector3& position) const
{
    const Entrance* nearest = nullptr;
    float nearestDistance = 0;
    for (const Entrance& entrance : Entrances) {
        if (!entrance.transform)
            continue;
        // Squared distances sort like real ones, 9 before 16 as 3 before 4, and need no square
        // root.
        const float distance = engine::SqrMagnitude(entrance.transform->Position() - position);
        if (!nearest || distance < nearestDistance) {
            nearest = &entrance;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Zelk

/*
 * Puts the player, the camera and the team mates in place when a level is entered, and sets how
 * far the terrain shows its detail. PlaceParty works from mLevelEntrance, which
 * PlaceVehicleOnEntry may rewrite first, and then hands over to ShowTeamMate, which picks the
 * reference point for AlignTeamMate. The mates come last because their spot is derived from the
 * player's final position and rotation.
 */
#include "game/Game.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr std::string_view TeamMateZoneName = "WorldMapTeamMateZone";
constexpr std::string_view CameraPoseSuffix = ".Camera";
/// How far behind the player the team mates gather.
constexpr float TeamMateDistance = 2;
constexpr float DetailDistanceWithoutCamera = 90;
constexpr float BaseMapDistanceFactor = 3;
constexpr float IsometricDetailFactor = 4;
constexpr float DetailFactor = 3;

Ref<CharacterComponent> CharacterOf(const Ref<PlayerControl>& player)
{
    return player ? player->GetCharacterComponent() : nullptr;
}

/// The free cell of the walk grid nearest to the spot behind the player, else nearest to the player's place; the spot
/// itself on a level without a grid.
Vector3 PlaceBehind(const CharacterComponent& mate, const Vector3& target, const Vector3& position)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return target;
    const int pathId = mate.GetPathId();
    Node* node = grid->FindClosestNode(target, pathId, true, 1, false);
    if (!node)
        node = grid->FindClosestNode(position, pathId, true, 1, false);
    return node ? node->GetPosition() : target;
}

void TurnCameraTo(const Ref<CameraControl>& camera, const Transform& pose)
{
    if (!camera)
        return;
    // Only the heading, the angle about the vertical y axis, is taken from the pose; its other two
    // angles are ignored.
    camera->SetOrientX(pose.EulerAngles().y);
    camera->SetPosition(pose.Position());
}

} // namespace

// An entrance that the level lacks is reported once; the player then stays where it stands.
void Game::PlaceParty()
{
    const Ref<CharacterComponent> character = CharacterOf(Player());
    // Without an entrance nobody is moved: the player respawns on the spot, and the mates respawn
    // without being aligned.
    if (mLevelEntrance.empty()) {
        if (character)
            character->ReSpawn();
        ShowTeamMate(false, false);
        return;
    }
    // Has to run before the entrance is looked up: it may replace mLevelEntrance with the exit
    // point of a vehicle it has just set down, and the search below then finds that object.
    PlaceVehicleOnEntry();
    if (mLevelEntrance != WorldMapEntrance) {
        if (const Ref<SceneObject> entrance = engine::Scene::Find(mLevelEntrance)) {
            if (character) {
                character->GetTransform().SetPosition(entrance->GetTransform().Position());
                character->GetTransform().SetRotation(entrance->GetTransform().Rotation());
            }
            TurnCameraTo(_cameraControl, entrance->GetTransform());
        } else {
            Log::ErrorOnce("The level {} has no entrance {}", LevelName(), mLevelEntrance);
        }
    } else if (character) {
        // m_WorldPos lies on the ground plane, so its y is the scene's z: (12, 30) puts the player
        // at (12, 0, 30).
        character->GetTransform().SetPosition({m_WorldPos.x, 0, m_WorldPos.y});
    }
    // A pose object named after the entrance, such as "Gate.Camera" for "Gate", overrides the view
    // taken from the entrance itself, so it is applied second.
    if (const Ref<SceneObject> pose = engine::Scene::Find(mLevelEntrance + std::string(CameraPoseSuffix)))
        TurnCameraTo(_cameraControl, pose->GetTransform());
    if (character)
        character->ReSpawn();
    ShowTeamMate(true, IsOnWorldMap());
}

void Game::ShowTeamMate(bool align, bool worldMap)
{
    const Ref<CharacterComponent> character = CharacterOf(Player());
    if (!character)
        return;
    Vector3 reference = character->GetTransform().Position();
    // On the world map the zone object, if the scene has one, replaces the player's position as
    // the gathering point; the direction still comes from the player.
    if (worldMap) {
        if (const Ref<SceneObject> zone = engine::Scene::Find(TeamMateZoneName))
            reference = zone->GetTransform().Position();
    }
    AlignTeamMate(reference, align);
}

void Game::AlignTeamMate(const Vector3& position, bool align)
{
    const Ref<CharacterComponent> character = CharacterOf(Player());
    for (const Ref<CharacterComponent>& mate : GetAllTeamMates()) {
        if (align && character) {
            // With a reference of (5, 0, 5) and the player facing (0, 0, 1), the target is (5, 0,
            // 3).
            const Vector3 target = position - character->GetTransform().Forward() * TeamMateDistance;
            mate->GetTransform().SetPosition(PlaceBehind(*mate, target, position));
            mate->GetTransform().SetRotation(character->GetTransform().Rotation());
            mate->Stop(false);
        }
        mate->ReSpawn();
    }
}

void Game::SetVisibleTeammates(bool visible)
{
    for (const Ref<CharacterComponent>& mate : GetAllTeamMates())
        mate->SetVisible(visible);
}

void Game::UpdateTerrainDrawDetailDistance()
{
    const Ref<SceneObject> object = engine::Scene::Find("Terrain");
    const Ref<engine::Terrain> terrain = object ? object->GetComponent<engine::Terrain>() : nullptr;
    if (!terrain)
        return;
    if (!_cameraControl) {
        terrain->detailObjectDistance = DetailDistanceWithoutCamera;
        return;
    }
    // A distanceMax of 20 gives a base map distance of 60 and a detail distance of 80 in the
    // isometric view, 60 otherwise.
    const float distance = _cameraControl->distanceMax;
    terrain->basemapDistance = distance * BaseMapDistanceFactor;
    terrain->detailObjectDistance = distance * (_cameraControl->isometric ? IsometricDetailFactor : DetailFactor);
}

} // namespace Zelk

/*
 * Takes a level apart: its activity, entities, geometry, loaded assets and, on request, its saved
 * files. ReleaseCurrentLevel runs the whole sequence, from stopping activity through clearing
 * entities to freeing resources, while the level switch calls Reset, ClearItems and ReleaseLevel
 * itself. Objects are destroyed before their assets are released.
 */
#include "game/Game.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "game/levels/LevelNames.h"
#include "game/save/SaveGameLogic.h"
#include "game/scripts/ScriptRunner.h"
#include "hud/hub/PlayerHUD.h"
#include "scenario/runtime/CacheGameData.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

namespace {

constexpr std::string_view LevelRootName = "Level";

} // namespace

void Game::Reset()
{
    CacheGameData::Reset();
    _onScrollTime.Clear();
    _gameEvents->ResetEvents();
    _scripts->StopStates();
    if (const Ref<Pathfinder> grid = Pathfinder::Instance())
        grid->ResetBusy();
    if (const Ref<PlayerControl> player = Player())
        player->Reset();
}

// At once and not at the end of the frame, so that a query later in the same frame no longer finds them.
void Game::ClearItems(EntityComponent::SaveMask saveMask)
{
    // The list is complete before the first object is destroyed, so the removal does not disturb
    // the search. The mask must match exactly; it is not tested bit by bit.
    for (const Ref<EntityComponent>& entity : GetAllEntities()) {
        if (entity && entity->GetMask() == saveMask)
            engine::DestroyImmediate(&entity->GetSceneObject());
    }
}

std::vector<Ref<EntityComponent>> Game::GetAllEntities()
{
    std::vector<Ref<EntityComponent>> entities;
    for (const Ref<SceneObject>& root : engine::Scene::AllRoots()) {
        for (Ref<EntityComponent>& entity :
             root->GetComponentsInChildren<EntityComponent>(engine::Search::IncludeInactive))
            entities.push_back(std::move(entity));
    }
    return entities;
}

// Only the topmost ancestor's name decides: an object under a nested parent called Level, but with
// another root, is not in the level. The root itself counts.
bool Game::CheckIsInLevel(const Transform& transform)
{
    const SceneObject* object = &transform.GetSceneObject();
    while (object->Parent())
        object = object->Parent();
    return object->Name() == LevelRootName;
}

void Game::ReleaseLevel()
{
    for (const Ref<SceneObject>& root : engine::Scene::Roots()) {
        if (root->Name() != LevelRootName)
            continue;
        // This is a copy, so destroying a child does not change the list being walked. Children go
        // from last to first, and the root after them.
        const std::vector<Ref<SceneObject>> children = root->Children();
        for (const Ref<SceneObject>& child : std::ranges::reverse_view(children))
            engine::DestroyImmediate(child);
        engine::DestroyImmediate(root);
        // Only the first root of that name is released, and the walk over the roots ends once one
        // of them is gone.
        break;
    }
    engine::Assets::ReleaseUnused();
    ReleaseLevelResources();
}

// Each member is checked and cleared, so a second call finds nothing to release. The exchange
// empties the member before Release runs.
void Game::ReleaseLevelResources()
{
    if (_levelGeometry)
        engine::DestroyImmediate(_levelGeometry);
    _levelGeometry = nullptr;
    if (_levelProto)
        ResourceManager::Release(std::exchange(_levelProto, nullptr), true);
    if (_entities)
        ResourceManager::Release(std::exchange(_entities, nullptr), true);
}

void Game::ReleaseCurrentLevel()
{
    Log::Info("<color=green>ClearLevelData</color>");
    StopLevelActivity();
    const Ref<PlayerControl> player = Player();
    Reset();
    _battle->Reset();
    // Player entities go as well as the level's, unlike in an ordinary switch, where
    // UpdateNextLevel clears only the level's and the party travels on.
    ClearItems(EntityComponent::SaveMask::Player);
    ClearItems(EntityComponent::SaveMask::Level);
    if (_hud)
        _hud->Reset();
    if (player) {
        player->Reset();
        player->Stop(false);
        player->ResetManualTarget();
    }
    ReleaseLevel();
    ResourceManager::ReleaseAllAddressables(ResourceManager::AddressableKind::Dynamic);
    engine::Assets::ReleaseUnused();
}

// With the .dat file gone, the next load finds no saved level, reads the entity list instead and
// clears the fog as on a first visit. The name is checked first because it becomes part of a file
// path.
void Game::ResetLevel(const std::string& levelName)
{
    if (!IsSafeLevelName(levelName)) {
        Log::Error("\"{}\" cannot be a level's name: its saved state is not touched", levelName);
        return;
    }
    const auto folder = SaveLoad::SaveGameLogic::WorkingDirectory();
    engine::Files::Remove(folder / (levelName + ".dat"));
    engine::Files::Remove(folder / (levelName + ".fog"));
}

} // namespace Zelk

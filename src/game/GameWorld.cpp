/*
 * Tells which world map is in use and where the party is on it, and hands out unique numbers and
 * object names. m_WorldPos is held in scene units, whether it was set from a grid cell or copied
 * from the player. Crafted and taken items are passed on to the achievements, which are left out
 * when there are no services.
 */
#include "game/Game.h"

#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <unordered_set>

namespace Zelk {

namespace {

constexpr std::string_view WorldMapPrefix = "WorldMap";
constexpr float KilogramsPerGram = 0.001f;
/// Crafting the first of these earns an achievement.
constexpr std::string_view StoneShivName = "StoneShiv";

} // namespace

std::string Game::GetWorldMapName() const
{
    return std::string(WorldMapPrefix) + _worldMapID;
}

bool Game::IsOnWorldMap() const
{
    return LevelName() == GetWorldMapName();
}

void Game::SetWorldPos(int cellX, int cellY)
{
    m_WorldPos = {static_cast<float>(cellX) * Pathfinder::CellSize, static_cast<float>(cellY) * Pathfinder::CellSize};
}

void Game::UpdateWorldPos()
{
    const Ref<PlayerControl> player = Player();
    if (const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr) {
        const Vector3 position = character->GetTransform().Position();
        // The height is dropped and z becomes the second coordinate; PlaceParty reverses this.
        // Without a character the last known position stays.
        m_WorldPos = {position.x, position.z};
    }
}

float Game::GramsToKg(int grams)
{
    return static_cast<float>(grams) * KilogramsPerGram;
}

std::int64_t Game::GetUniqueID()
{
    // Ids keep rising even if the clock stands still or goes back: after 500, a clock of 480 gives
    // 501 and a clock of 900 gives 901.
    _uniqueID = std::max(_uniqueID, _worldTime->Time()) + 1;
    return _uniqueID;
}

std::string Game::UniqueObjectName(std::string_view stem)
{
    std::unordered_set<std::string> taken;
    for (const Ref<EntityComponent>& entity : GetAllEntities())
        taken.insert(entity->GetSceneObject().Name());
    // The taken names are collected once, and each clash draws a higher number, so the search ends
    // after finitely many tries.
    std::string name;
    do
        name = fmt::format("{}{}", stem, GetUniqueID());
    while (taken.contains(name));
    return name;
}

void Game::OnCraftItem(const Item& item)
{
    if (item.Prototype() && item.Prototype()->Name() == StoneShivName && _services)
        _services->ApplyAchievement("NEANDERTHAL_1", 1);
}

void Game::OnPlayerTakeItem(const Shared<Item>& item)
{
    _gameEvents->OnPlayerTakeItem(item);
    if (_services)
        _services->CheckAchievementCollectItem(item);
}

} // namespace Zelk

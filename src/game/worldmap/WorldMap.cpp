/*
 * Keeps the list of known locations and, for a newly added one, counts it in the player's results
 * and clears the fog around its place on the world map. The list changes at once, but the fog
 * follows later: the map's picture is loaded asynchronously, and its size is needed to turn the
 * place's position into a grid cell. The callback then loads the stored fog of that map, opens a
 * disc in it and saves it again.
 */
#include "game/worldmap/WorldMap.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/fog/FogOfWarDisc.h"
#include "game/save/SaveGameLogic.h"
#include "game/worldmap/MiniMapProto.h"
#include "rules/character/Character.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <optional>

namespace Zelk {

namespace {

constexpr std::string_view MiniMapPictures = "UI/Minimap/";
constexpr int PlaceRevealRadius = 6;

/// The cell of the world map's walk grid under a point of the mini-map picture, or none when the picture or the grid
/// has no size or the point lies off the grid.
std::optional<Vector2Int> PlaceCell(const MiniMapProto::Place& place, Vector2 picture, Vector2Int grid)
{
    if (picture.x <= 0 || picture.y <= 0 || grid.x <= 0 || grid.y <= 0)
        return std::nullopt;
    // Places are measured from the picture's centre, so half the picture is added before scaling.
    // On a picture 200 wide over a grid of 150 cells, x = -40 gives (-40 + 100) / 200 * 150 = cell
    // 45.
    const Vector2Int cell(engine::RoundToInt((place.x + picture.x * 0.5f) / picture.x * static_cast<float>(grid.x)),
                          engine::RoundToInt((place.y + picture.y * 0.5f) / picture.y * static_cast<float>(grid.y)));
    if (cell.x < 0 || cell.y < 0 || cell.x > grid.x || cell.y > grid.y)
        return std::nullopt;
    return cell;
}

} // namespace

bool WorldMap::AddLocation(const std::string& key)
{
    if (key.empty() || HasLocation(key))
        return false;
    locations.push_back(engine::Text::ToLower(key));
    // Comes after the test for a known key, so adding the same location twice counts it once.
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter(); player && player->GetCharacter())
        player->GetCharacter()->results().AddData(CharacterResults::Data::Locations, 1);
    // The fog gets the key in its own letter case, not the lowered one, because OnMapSpriteLoaded
    // compares it exactly with the place ids.
    OpenLocationOnFog(key);
    return true;
}

bool WorldMap::HasLocation(std::string_view key) const
{
    // AddLocation stores its entries lowered, so lowering the key is enough for a match in any
    // letter case.
    const std::string lower = engine::Text::ToLower(key);
    return std::find(locations.begin(), locations.end(), lower) != locations.end();
}

void WorldMap::OpenLocationOnFog(const std::string& key)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const std::string mapName = game->GetWorldMapName();
    // The map name and the key are copied into the callback, as it can run after this method has
    // returned.
    const ResourceManager::OnLoaded<engine::Sprite> onLoaded(
        &*game,
        [this, mapName, key](const Shared<engine::Sprite>& sprite) { OnMapSpriteLoaded(sprite, mapName, key); });
    ResourceManager::LoadAsync<engine::Sprite>(std::string(MiniMapPictures) + mapName, ResourceManager::EXT_TEXTURE_JPG,
                                               onLoaded);
}

void WorldMap::OnMapSpriteLoaded(const Shared<engine::Sprite>& sprite, const std::string& mapName,
                                 const std::string& locName)
{
    if (!sprite)
        return;
    const std::string assetPath = fmt::format("{}/{}", MiniMapProto::Folder, mapName);
    const Shared<MiniMapProto> miniMap = ResourceManager::Load<MiniMapProto>(assetPath, ResourceManager::EXT_ASSET);
    if (!miniMap)
        return;
    const auto place = std::find_if(miniMap->places.begin(), miniMap->places.end(),
                                    [&](const MiniMapProto::Place& candidate) { return candidate.id == locName; });
    if (place == miniMap->places.end())
        return;
    // The place's cell is on the world map's own grid, whatever level is on screen.
    const std::optional<Vector2Int> cell = PlaceCell(*place, sprite->Size(), miniMap->worldSize);
    if (!cell) {
        Log::Warning("{}: the place \"{}\" lies off the world map's grid of {} by {} cells; its fog stays", assetPath,
                     locName, miniMap->worldSize.x, miniMap->worldSize.y);
        return;
    }
    // The fog is read, changed and written back under the map's name. The row, from y, goes before
    // the column, from x, and both are first converted from walk-grid cells to fog cells.
    Game::FogArray fog = Game::LoadFogOfWar(mapName);
    RevealFogDisc(fog, FogCellOf(cell->y, miniMap->worldSize.y, Game::FogOfWarMapY),
                  FogCellOf(cell->x, miniMap->worldSize.x, Game::FogOfWarMapX), PlaceRevealRadius);
    SaveLoad::SaveGameLogic::SaveFogOfWar(mapName, fog);
}

void WorldMap::DebugOpen()
{
    const std::vector<Shared<MiniMapProto>> miniMaps =
        ResourceManager::LoadAll<MiniMapProto>(MiniMapProto::Folder, ResourceManager::EXT_ASSET);
    for (const Shared<MiniMapProto>& miniMap : miniMaps) {
        // An id that occurs on several maps is added once, as AddLocation refuses the repeats.
        for (const MiniMapProto::Place& place : miniMap->places)
            AddLocation(place.id);
    }
}

Json WorldMap::Serialize() const
{
    Json node = Json::Array();
    for (const std::string& location : locations)
        node.Add(Json(location));
    return node;
}

void WorldMap::Deserialize(const Json& node)
{
    locations.clear();
    // A null node passes without a warning, and the list then stays empty.
    if (!node.IsNull() && !node.IsArray())
        Log::Warning("The save's \"worldmap\" is no list of locations; no location is known");
    for (const Json& item : node.Items())
        locations.push_back(item.AsString());
}

} // namespace Zelk

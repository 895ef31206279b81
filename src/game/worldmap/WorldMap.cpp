#include "game/worldmap/WorldMap.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/NotBuiltYet.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

bool WorldMap::AddLocation(const std::string& key)
{
    if (key.empty() || HasLocation(key))
        return false;
    locations.push_back(engine::Text::ToLower(key));
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter(); player && player->GetCharacter())
        player->GetCharacter()->results().AddData(CharacterResults::Data::Locations, 1);
    OpenLocationOnFog(key);
    return true;
}

bool WorldMap::HasLocation(std::string_view key) const
{
    const std::string lower = engine::Text::ToLower(key);
    return std::find(locations.begin(), locations.end(), lower) != locations.end();
}

void WorldMap::OpenLocationOnFog(const std::string&)
{
    NotBuiltYet("WorldMap::OpenLocationOnFog");
}

void WorldMap::DebugOpen()
{
    NotBuiltYet("WorldMap::DebugOpen");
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
    if (!node.IsNull() && !node.IsArray())
        Log::Warning("The save's \"worldmap\" is no list of locations; no location is known");
    for (const Json& item : node.Items())
        locations.push_back(item.AsString());
}

} // namespace Zelk

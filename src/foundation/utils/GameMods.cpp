/*
 * Reads and writes the list of mod libraries as a JSON object with a "dlls" array, stored as one
 * preference string. Changes touch only this copy of the list until `Save` writes it back.
 */
#include "foundation/utils/GameMods.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

#include <algorithm>

namespace Zelk {

GameMods GameMods::Lookup()
{
    GameMods mods;
    const std::string text = engine::Preferences::GetString(PREFS_MODS_KEY);
    if (text.empty())
        return mods;
    try {
        const Json document = Json::Parse(text);
        for (const Json& dll : document["dlls"].Items())
            mods.dlls.push_back(dll.AsString());
    } catch (const engine::JsonError& error) {
        // A `JsonError` is logged and not passed on; entries read before it stay in the result.
        Log::Error("The preference {} holds no list of mods: {}", PREFS_MODS_KEY, error.what());
    }
    return mods;
}

bool GameMods::Contains(std::string_view dll) const
{
    return std::ranges::find(dlls, dll) != dlls.end();
}

void GameMods::Active(std::string path)
{
    dlls.push_back(std::move(path));
}

void GameMods::Unactive(std::string_view path)
{
    // A path listed twice is still contained after one call.
    if (const auto found = std::ranges::find(dlls, path); found != dlls.end())
        dlls.erase(found);
}

void GameMods::Save() const
{
    // Rewrites the whole preference, in list order and with duplicates kept.
    Json list = Json::Array();
    for (const std::string& dll : dlls)
        list.Add(dll);
    Json document = Json::Object();
    document.Set("dlls", std::move(list));
    engine::Preferences::SetString(PREFS_MODS_KEY, document.ToString());
}

} // namespace Zelk

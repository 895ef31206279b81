/*
 * Loads prototypes by folder and name, and hands out a renamed copy of the folder's fallback when
 * none fits. Those copies stay in a map under the full missing path, so repeated requests share
 * one object until the map is cleared.
 */
#include "foundation/prototypes/Prototypes.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/resources/ResourceManager.h"

#include <map>

namespace Zelk {

namespace {

std::map<std::string, Shared<engine::Asset>> standIns;

Shared<engine::Asset> StandInFor(std::string_view folder, std::string_view name, std::string_view fallback,
                                 engine::Wanted wanted)
{
    const std::string path = fmt::format("{}{}", folder, name);
    // The entry is made before the load and starts as null. If the fallback is missing too, that
    // null stays, and later requests return it without another load or log line.
    const auto [entry, isNew] = standIns.try_emplace(path);
    if (!isNew)
        return entry->second;

    Log::Error("Fallback Proto: {}", path);
    if (const auto original =
            ResourceManager::Load(fmt::format("{}{}", folder, fallback), wanted, ResourceManager::EXT_ASSET)) {
        // Renaming a duplicate leaves the fallback itself under its own name for the next missing
        // prototype.
        entry->second = original->Duplicate();
        entry->second->SetName(std::string(name));
    }
    return entry->second;
}

} // namespace

Shared<engine::Asset> LoadPrototype(std::string_view folder, std::string_view name, std::string_view fallback,
                                    engine::Wanted wanted)
{
    Shared<engine::Asset> prototype =
        ResourceManager::Load(fmt::format("{}{}", folder, name), wanted, ResourceManager::EXT_ASSET);
    if (prototype && !GoesBy(*prototype, name))
        prototype = nullptr;
    return prototype || fallback.empty() ? prototype : StandInFor(folder, name, fallback, wanted);
}

bool GoesBy(const engine::Asset& prototype, std::string_view name)
{
    return engine::Text::EqualsIgnoreCase(prototype.Name(), name);
}

void ResetPrototypes()
{
    standIns.clear();
}

} // namespace Zelk

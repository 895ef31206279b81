/*
 * Adapts an engine asset bundle to the interface that the resource manager searches, mostly by
 * forwarding. The base class adds a load that reports an asset of the wrong type.
 */
#include "foundation/resources/ResourceManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"

namespace Zelk {

using namespace engine;

Shared<Asset> ResourceManager::Bundle::LoadExpected(std::string_view name, Wanted type)
{
    Shared<Asset> asset = LoadAsset(name, type);
    // The second load, for any asset at all, tells a wrong type from a missing name. Only the
    // former is logged, and the caller gets null in both cases.
    if (!asset && LoadAsset(name, Wanted::Of<Asset>()))
        Log::Error("The bundle's asset {} is not a {}", name, PlainTypeName(*type.type));
    return asset;
}

ResourceManager::EngineBundle::EngineBundle(std::string name, Shared<AssetBundle> bundle)
    : modName(std::move(name)), _bundle(std::move(bundle))
{}

Shared<Asset> ResourceManager::EngineBundle::LoadAsset(std::string_view name, Wanted type)
{
    return _bundle->Load(name, type);
}

// What was loaded goes when its last holder does, and never sooner.
void ResourceManager::EngineBundle::Unload(bool /*unloadAllLoadedObjects*/)
{
    _bundle->Unload();
}

bool ResourceManager::EngineBundle::Contains(std::string_view name) const
{
    return _bundle->Contains(name);
}

std::vector<std::string> ResourceManager::EngineBundle::GetAllAssetNames() const
{
    return _bundle->AssetNames();
}

} // namespace Zelk

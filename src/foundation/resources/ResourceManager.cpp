/*
 * Resolves resource paths to assets, asking the registered bundles first and the engine's own
 * assets after them. For bundles, path and extension become one key with the path in lower case.
 * Paths in certain top-level folders also count as addressable: they can be loaded later through a
 * callback, and each such load is counted by asset instance until it is released. The bundle list
 * and the counts are shared by all callers.
 */
#include "foundation/resources/ResourceManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <map>

namespace Zelk {

using namespace engine;

namespace {

struct AddressFamily {
    std::string_view firstSegment;
    std::string_view prefix;
};

// One record stands for all counted loads of an asset, and its reference keeps the asset alive
// meanwhile.
struct AddressableData {
    Shared<Asset> obj;
    int refCount = 0;
};

constexpr AddressFamily _resourcesToAddressable[] = {
    {"Particles", "Assets/Graphics/"},
    {"Levels", "Assets/"},
    {"Models", "Assets/"},
    {"UI", "Assets/"},
};

std::vector<Shared<ResourceManager::Bundle>> _bundles;
/// By the asset's instance id.
std::map<std::int32_t, AddressableData> _loadedAddressablesData;

std::string BundleKey(std::string_view path, std::string_view ext)
{
    // Only the path is lowered; the extension is added as given. "Items/Rod" with ".asset" ends in
    // "items/rod.asset".
    return fmt::format("{}{}{}", ResourceManager::BundleRoot, Text::ToLower(path), ext);
}

void ReplaceOrAppend(std::vector<Shared<Asset>>& assets, const Shared<Asset>& asset)
{
    const auto namesake = std::ranges::find_if(
        assets, [&](const Shared<Asset>& listed) { return Text::EqualsIgnoreCase(listed->Name(), asset->Name()); });
    // The newcomer takes the place of its namesake, so the list keeps its order and does not grow.
    if (namesake == assets.end())
        assets.push_back(asset);
    else
        *namesake = asset;
}

} // namespace

std::string ResourceManager::DlcPath()
{
    return Files::PersistentDataPath().string() + "/";
}

Shared<Asset> ResourceManager::Load(std::string_view path, Wanted type, std::string_view ext)
{
    // The first registered bundle that contains the key decides. If its asset is of the wrong type
    // the result is null, without a second try among the built-in assets.
    if (const Shared<Bundle> bundle = FindBundle(path, ext))
        return bundle->LoadExpected(BundleKey(path, ext), type);
    return LoadBuiltIn(path, type);
}

std::string ResourceManager::GetAddressablePath(std::string_view path, std::string_view ext)
{
    // A path without a slash counts as its own first segment, because `substr` cuts an overlong
    // length to what is there.
    const std::string_view firstSegment = path.substr(0, path.find('/'));
    for (const AddressFamily& family : _resourcesToAddressable) {
        // The comparison heeds letter case. "UI/Panel" with ".prefab" gives
        // "Assets/UI/Panel.prefab", while "Particles/Smoke" gets the longer prefix
        // "Assets/Graphics/".
        if (family.firstSegment == firstSegment)
            return fmt::format("{}{}{}", family.prefix, path, ext);
    }
    return "";
}

bool ResourceManager::IsAddressablePath(std::string_view path, std::string_view ext)
{
    return !GetAddressablePath(path, ext).empty();
}

void ResourceManager::Release(const Shared<Asset>& asset, bool isAddressable, std::string_view /*debugPath*/)
{
    if (!asset)
        return;
    if (isAddressable) {
        const auto record = _loadedAddressablesData.find(asset->InstanceID());
        // After two counted loads, the first release lowers the count to 1 and stops here; the
        // second reaches 0 and goes on to the engine. An asset without a record is left alone.
        if (record == _loadedAddressablesData.end() || --record->second.refCount > 0)
            return;
        _loadedAddressablesData.erase(record);
    }
    Assets::Release(asset);
}

void ResourceManager::ReleaseAllAddressables(AddressableKind /*kind*/)
{
    // The table is emptied before the first release. Each asset goes back once, whatever its
    // count, and a later counted release of it finds no record and does nothing.
    for (const auto& [id, record] : std::exchange(_loadedAddressablesData, {}))
        Assets::Release(record.obj);
}

void ResourceManager::AddBundle(std::string_view modName, const Shared<Bundle>& bundle)
{
    if (!bundle) {
        Log::Error("Bundle load error, please update sdk and rebuild bundle:{}", modName);
        return;
    }
    _bundles.push_back(bundle);
    Log::Info("Asset bundle added:{}", modName);
    if (DEBUG_MODE) {
        for (const std::string& name : bundle->GetAllAssetNames())
            Log::Info("{}", name);
    }
}

void ResourceManager::AddBundle(std::string_view modName, const Shared<AssetBundle>& bundle)
{
    // A null engine bundle is passed on as null, so that the overload above reports it.
    AddBundle(modName, Shared<Bundle>(bundle ? MakeShared<EngineBundle>(std::string(modName), bundle) : nullptr));
}

void ResourceManager::RemoveBundle(const Shared<Bundle>& bundle, bool unload)
{
    const auto found = std::ranges::find(_bundles, bundle);
    // A bundle that is not registered is not unloaded either.
    if (found == _bundles.end())
        return;
    if (unload)
        bundle->Unload(false);
    // Erasing comes last because `bundle` may refer to this very element, as it does when the
    // overload below calls. After the erase that reference would no longer mean the same bundle.
    _bundles.erase(found);
}

void ResourceManager::RemoveBundle(const Shared<AssetBundle>& bundle, bool unload)
{
    const auto found = std::ranges::find_if(_bundles, [&](const Shared<Bundle>& registered) {
        return registered.Is<EngineBundle>() && registered.As<EngineBundle>()->Wraps(bundle);
    });
    if (found != _bundles.end())
        RemoveBundle(*found, unload);
}

void ResourceManager::Reset()
{
    // The bundles are not told to unload, and the counts of addressable assets stay.
    _bundles.clear();
}

Shared<ResourceManager::Bundle> ResourceManager::FindBundle(std::string_view path, std::string_view ext)
{
    for (const Shared<Bundle>& bundle : _bundles) {
        if (bundle->Contains(BundleKey(path, ext)))
            return bundle;
    }
    return nullptr;
}

Shared<Asset> ResourceManager::LoadBuiltIn(std::string_view path, Wanted type)
{
    return Assets::Load(path, type);
}

ResourceManager::AssetList ResourceManager::LoadAll(std::string_view path, Wanted type, std::string_view ext)
{
    // Built-in assets come first, so that a bundle's asset of the same name replaces them. Among
    // bundles the one registered last wins here, whereas a single load takes the first.
    AssetList assets = Assets::LoadAll(path, type);
    const std::string folderKey = BundleKey(path, "");
    for (const Shared<Bundle>& bundle : _bundles) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            // The folder is matched as a part of the name, so assets in its subfolders are
            // included.
            if (!Text::Contains(name, folderKey) || !Text::Contains(name, ext))
                continue;
            // Assets of other types are normal in a folder, hence the plain load, which does not
            // report them as errors.
            if (const Shared<Asset> asset = bundle->LoadAsset(name, type))
                ReplaceOrAppend(assets, asset);
        }
    }
    return assets;
}

ResourceManager::AssetList ResourceManager::LoadFromEveryBundle(std::string_view path, Wanted type,
                                                                std::string_view ext)
{
    AssetList assets;
    const std::string key = BundleKey(path, ext);
    for (const Shared<Bundle>& bundle : _bundles) {
        // Gives one entry for each bundle that has the key, in order of registration. An entry is
        // null when that bundle's asset is of another type.
        if (bundle->Contains(key))
            assets.push_back(bundle->LoadExpected(key, type));
    }
    return assets;
}

// One tree serves as both stores, so the resource path finds what the address names.
void ResourceManager::LoadByAddress(std::string_view path, Wanted type, std::string_view ext,
                                    const OnLoaded<Asset>& onResult)
{
    // A path outside the addressable folders is answered with null before this call returns.
    if (IsAddressablePath(path, ext))
        Assets::LoadLater(path, type, onResult);
    else
        onResult(nullptr);
}

bool ResourceManager::LoadCounted(std::string_view path, Wanted type, std::string_view ext, Delivery deliver)
{
    // False means that `deliver` has not been called and will not be.
    if (!IsAddressablePath(path, ext))
        return false;
    // The path is copied into the callback, since the load may finish after the text behind the
    // view is gone.
    LoadByAddress(path, type, ext,
                  [path = std::string(path), type, deliver = std::move(deliver)](const Shared<Asset>& asset) {
                      // Counting comes before delivery, so that a receiver which releases the
                      // asset at once finds its record.
                      if (asset)
                          Count(asset);
                      if (!deliver(asset))
                          Log::Warning("Calling callback for dead object, with resource at {} of type {}", path,
                                       PlainTypeName(*type.type));
                  });
    return true;
}

void ResourceManager::Count(const Shared<Asset>& asset)
{
    // The first load creates the record with a count of 0, which then becomes 1; a second load of
    // the same instance makes it 2.
    AddressableData& record = _loadedAddressablesData[asset->InstanceID()];
    record.obj = asset;
    ++record.refCount;
}

} // namespace Zelk

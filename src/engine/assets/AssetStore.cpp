/*
 * Turns paths into assets and remembers each result by path and loader. Load tries the fitting
 * loaders in order of registration, LoadWith answers from _entries or fetches the bytes, and Make
 * runs the loader and records how it went. The loader list is shared by all stores, the entries
 * are not.
 */
#include "engine/assets/AssetStore.h"

#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <list>

namespace engine {

namespace {

/// A list, because entries are known by their address.
std::list<LoaderEntry>& Loaders()
{
    // Created on first use, so loaders can be added while other globals are still being set up.
    static std::list<LoaderEntry> loaders;
    return loaders;
}

} // namespace

void AssetStore::AddLoader(LoaderEntry loader)
{
    for (LoaderEntry& known : Loaders()) {
        if (*known.type == *loader.type && known.suffix == loader.suffix) {
            // Replaced in place: the entry's address is part of the cache keys and must stay the
            // same.
            known.load = std::move(loader.load);
            return;
        }
    }
    Loaders().push_back(std::move(loader));
}

std::vector<const LoaderEntry*> AssetStore::LoadersForFile(std::string_view fileName)
{
    std::vector<const LoaderEntry*> best;
    for (const LoaderEntry& loader : Loaders()) {
        if (!fileName.ends_with(loader.suffix))
            continue;
        // With both ".json" and ".asset.json" registered, "Hero.asset.json" keeps only the loaders
        // of the longer one.
        if (!best.empty() && best.front()->suffix.size() < loader.suffix.size())
            best.clear();
        if (best.empty() || best.front()->suffix.size() == loader.suffix.size())
            best.push_back(&loader);
    }
    return best;
}

bool AssetStore::CanGive(const LoaderEntry& loader, Wanted wanted)
{
    // When either side is plain Asset, the real class is known only after loading, so Load checks
    // the result again.
    return *loader.type == *wanted.type || *loader.type == typeid(Asset) || *wanted.type == typeid(Asset);
}

Shared<Asset> AssetStore::Load(std::string_view path, Wanted wanted)
{
    for (const LoaderEntry& loader : Loaders()) {
        if (!CanGive(loader, wanted))
            continue;
        if (Shared<Asset> asset = LoadWith(loader, path); asset && wanted.accepts(*asset))
            return asset;
    }
    return nullptr;
}

Shared<Asset> AssetStore::LoadWith(const LoaderEntry& loader, std::string_view path)
{
    const Key key(path, &loader);
    if (const auto known = _entries.find(key); known != _entries.end()) {
        Entry& entry = known->second;
        // An asset that was released but is still in use elsewhere is held again, so that a path
        // does not yield a second copy.
        entry.held = SharedFrom(entry.asset.Get());
        if (entry.held || entry.damaged)
            return entry.held;
        // Reached when a file's references lead back to it before its loader has published
        // anything. The loader that asked fails with this error.
        if (entry.loading)
            throw ContentError(fmt::format("\"{}\" needs itself", path));
    }

    const std::size_t hash = path.find('#');
    // "Models/Hero#Run" splits into the path "Models/Hero" and the part "Run". The key keeps the
    // whole text, so each part is cached separately.
    AssetFile file;
    file.path = path.substr(0, hash);
    file.part = hash == std::string_view::npos ? "" : path.substr(hash + 1);
    file.fileName = file.path + loader.suffix;
    if (!Files::IsSafeRelativePath(file.path))
        return nullptr;

    std::optional<std::string> bytes = _source(file.fileName);
    // A missing file leaves no entry, so the next call asks the source again.
    if (!bytes)
        return nullptr;
    file.bytes = std::move(*bytes);
    return Make(loader, key, std::move(file));
}

Shared<Asset> AssetStore::Make(const LoaderEntry& loader, const Key& key, AssetFile file)
{
    _entries[key] = {.loading = true};
    // The key is borrowed from LoadWith, so a loader must not call publish after it has returned.
    file.publish = [this, &key](const Shared<Asset>& asset) { Remember(key, asset); };
    try {
        Shared<Asset> asset = loader.load(file);
        Remember(key, asset);
        _entries[key].loading = false;
        return asset;
    } catch (const std::exception& error) {
        // A published asset may already be tied in a ring with others; clearing its links lets
        // them all go. The damaged mark makes later loads return null without a second error,
        // until Reset.
        if (const Shared<Asset> halfMade = _entries[key].held)
            halfMade->DropLinks();
        _entries[key] = {.damaged = true};
        Log::Error("{}: {}", file.fileName, error.what());
        return nullptr;
    }
}

void AssetStore::Remember(const Key& key, const Shared<Asset>& asset)
{
    Entry& entry = _entries[key];
    entry.asset = asset;
    entry.held = asset;
    if (!asset)
        return;

    const std::string& path = key.first;
    if (asset->_resourcePath.empty())
        asset->_resourcePath = path;
    // "Models/Hero#Run" is named "Run". With no separator, npos + 1 wraps to 0 and the whole path
    // is the name.
    if (asset->_name.empty())
        asset->_name = path.substr(path.find_last_of("/#") + 1);
}

void AssetStore::Release(const Asset& asset)
{
    // Copied, since dropping the last hold can destroy the asset and its path with it. The null
    // loader sorts first, so the search starts at the path's first entry.
    const std::string path = asset.ResourcePath();
    for (auto entry = _entries.lower_bound({path, nullptr}); entry != _entries.end() && entry->first.first == path;
         ++entry) {
        if (entry->second.held == &asset)
            entry->second.held = nullptr;
    }
}

void AssetStore::ReleaseAll()
{
    for (auto& [key, entry] : _entries)
        entry.held = nullptr;
}

void AssetStore::Reset()
{
    // The map is emptied before any links drop, and the old entries keep their holds until the
    // loop ends.
    for (const auto& [key, entry] : std::exchange(_entries, {})) {
        if (const Shared<Asset> asset = SharedFrom(entry.asset.Get()))
            asset->DropLinks();
    }
}

} // namespace engine

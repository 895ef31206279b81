#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/core/Ref.h"
#include "engine/core/Wanted.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

/// One way to make an asset from the files with one suffix.
struct LoaderEntry {
    /// `Asset` itself for a loader whose files name their class.
    const std::type_info* type;
    std::string suffix;
    AssetLoader load;
};

/// Turns files into assets and remembers which it has made. The content tree has one, and so has each bundle.
class AssetStore {
public:
    /// Gives the bytes of a file, or nothing when there is no such file.
    using Source = std::function<std::optional<std::string>(const std::string& fileName)>;

    explicit AssetStore(Source source) : _source(std::move(source)) {}

    static void AddLoader(LoaderEntry loader);
    /// The loaders of the longest suffix that the name ends with.
    static std::vector<const LoaderEntry*> LoadersForFile(std::string_view fileName);
    static bool CanGive(const LoaderEntry& loader, Wanted wanted);

    Shared<Asset> Load(std::string_view path, Wanted wanted);
    Shared<Asset> LoadWith(const LoaderEntry& loader, std::string_view path);

    void Release(const Asset& asset);
    void ReleaseAll();
    void Reset();

private:
    struct Entry {
        Ref<Asset> asset;
        /// Empty once the asset is released; `asset` then lasts as long as others hold it.
        Shared<Asset> held;
        bool loading = false;
        bool damaged = false;
    };

    using Key = std::pair<std::string, const LoaderEntry*>;

    Shared<Asset> Make(const LoaderEntry& loader, const Key& key, AssetFile file);
    void Remember(const Key& key, const Shared<Asset>& asset);

    Source _source;
    std::map<Key, Entry> _entries;
};

} // namespace engine

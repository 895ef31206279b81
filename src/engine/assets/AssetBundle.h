#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Wanted.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore;

/// Assets that come in one file beside the content tree: a tar archive of baked files, whose "bundle.json" maps each
/// asset's name to its file. References inside them lead to the content tree.
class AssetBundle : public SharedObject {
public:
    /// Null, after one error, when the file is missing or damaged.
    static Shared<AssetBundle> Open(const std::filesystem::path& file);

    /// `files` are the archive's files by name; `manifest` names the file of each asset.
    AssetBundle(std::map<std::string, std::string> files, std::vector<std::pair<std::string, std::string>> manifest);
    ~AssetBundle() override;

    bool Contains(std::string_view name) const;
    std::vector<std::string> AssetNames() const;

    /// Null when the bundle has no such name, or the asset is not of the wanted type.
    Shared<Asset> Load(std::string_view name, Wanted wanted = Wanted::Of<Asset>());

    /// Empties the bundle. What was loaded from it lives on with its holders.
    void Unload();

private:
    std::map<std::string, std::string> _files;
    std::vector<std::pair<std::string, std::string>> _manifest;
    std::unique_ptr<AssetStore> _store;
};

} // namespace engine

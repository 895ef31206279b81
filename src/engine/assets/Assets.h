#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFile.h"
#include "engine/core/Future.h"
#include "engine/core/Wanted.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content tree. The type asked for picks the file, and one path gives one object for as long as anyone holds it.
/// A missing asset is null without a word; a damaged one is null after one error. No name leaves the root.
class Assets {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// A second tree that is searched first. Tests put their fixtures there.
    static void SetOverlay(std::filesystem::path overlay);

    template<class T>
    static Shared<T> Load(std::string_view path)
    {
        return Load(path, Wanted::Of<T>()).template As<T>();
    }

    /// Asking for plain `Asset` gives whatever lies at the path.
    static Shared<Asset> Load(std::string_view path, Wanted wanted);

    /// Every `T` in or below a folder, in the order of their paths.
    template<class T>
    static std::vector<Shared<T>> LoadAll(std::string_view folder)
    {
        std::vector<Shared<T>> assets;
        for (const Shared<Asset>& asset : LoadAll(folder, Wanted::Of<T>()))
            assets.push_back(asset.As<T>());
        return assets;
    }

    static std::vector<Shared<Asset>> LoadAll(std::string_view folder, Wanted wanted);

    /// Whether the tree holds a file of that name, such as "Scenes/Camp.scene.json", whatever it holds.
    static bool Exists(std::string_view fileName);

    /// Completes at the start of the next frame, with null when there is no such asset.
    template<class T>
    static Future<Shared<T>> LoadLater(std::string_view path)
    {
        Future<Shared<T>> future;
        LoadLater(path, Wanted::Of<T>(), [future](const Shared<Asset>& asset) { future.Complete(asset.As<T>()); });
        return future;
    }

    static void LoadLater(std::string_view path, Wanted wanted, Action<const Shared<Asset>&> onLoaded);

    /// Lets the asset go once its last holder does. Until then its path still gives this very object.
    static void Release(const Shared<Asset>& asset);
    /// Releases every asset that is not pinned.
    static void ReleaseUnused();
    /// Holds an asset until the store is reset.
    static void Pin(Shared<Asset> asset);

    /// A type may have several loaders; they are tried in the order of registration.
    template<class T>
    static void RegisterLoader(std::string_view suffix, AssetLoader loader)
    {
        RegisterLoader(typeid(T), suffix, std::move(loader));
    }

    /// Loads every file of the tree with every loader that takes it, so that each mistake is logged.
    /// Answers the files that no loader takes.
    static std::vector<std::string> CheckAll();

    /// The frame's step that completes `LoadLater`.
    static void DeliverLoads();

    /// Forgets all assets and pending loads. The root and the loaders stay.
    static void Reset();

private:
    static void RegisterLoader(const std::type_info& type, std::string_view suffix, AssetLoader loader);
};

} // namespace engine

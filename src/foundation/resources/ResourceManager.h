#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Future.h"
#include "engine/core/Wanted.h"
#include "engine/scene/Routine.h"
#include "foundation/resources/CallbackHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace Zelk {

/// Loads every asset of the game by resource path: from the registered bundles first, then, for the families of
/// large assets, by address on a later frame, then from the built-in resources. A missing asset is null.
class ResourceManager {
public:
    template<class T>
    using Shared = engine::Shared<T>;
    template<class T>
    using OnLoaded = engine::Action<const Shared<T>&>;

    static constexpr std::string_view EXT_ASSET = ".asset";
    static constexpr std::string_view EXT_SCRIPT = ".json";
    static constexpr std::string_view EXT_TEMPLATE = ".template";
    static constexpr std::string_view EXT_TEXTURE = ".png";
    static constexpr std::string_view EXT_TEXTURE_JPG = ".jpg";
    static constexpr std::string_view EXT_MATERIAL = ".mat";
    static constexpr std::string_view EXT_AUDIO = ".ogg";
    static constexpr std::string_view EXT_OVERRIDE_CONTROLLER = ".overrideController";
    static constexpr std::string_view EXT_CONTROLLER = ".controller";
    static constexpr std::string_view EXT_ANIMATION = ".fbx";

    /// Inside a bundle an asset is named this, its resource path in lower case, and its extension.
    static constexpr std::string_view BundleRoot = "assets/resources/";

    enum class AddressableKind { None, Static, Dynamic };

    template<class A, class B>
    struct Pair {
        A First{};
        B Second{};
    };

    class Bundle;
    class EngineBundle;

    /// Whether registering a bundle logs the names of its assets.
    static inline bool DEBUG_MODE = false;

    /// The folder of downloaded bundles, with a "/" at its end.
    static std::string DlcPath();

    template<class T = engine::Asset>
    static Shared<T> Load(std::string_view path, std::string_view ext)
    {
        return Load(path, engine::Wanted::Of<T>(), ext).template As<T>();
    }

    static Shared<engine::Asset> Load(std::string_view path, engine::Wanted type, std::string_view ext);

    /// The built-in assets below a folder, then those of bundles, which replace the ones of the same name.
    template<class T>
    static std::vector<Shared<T>> LoadAll(std::string_view path, std::string_view ext)
    {
        std::vector<Shared<T>> assets;
        AppendAs(LoadAll(path, engine::Wanted::Of<T>(), ext), assets);
        return assets;
    }

    /// True when the callback will come on a later frame; false when it has been called already.
    template<class T>
    static bool LoadAsync(std::string_view path, std::string_view ext, const OnLoaded<T>& onResult)
    {
        if (!FindBundle(path, ext) && LoadAddressableAsync<T>(path, ext, onResult))
            return true;
        if (onResult)
            onResult(Load<T>(path, ext));
        return false;
    }

    /// False, without a callback, for a path that has no address. The asset is held until it is released.
    template<class T>
    static bool LoadAddressableAsync(std::string_view path, std::string_view ext, const OnLoaded<T>& onResult)
    {
        return LoadCounted(path, engine::Wanted::Of<T>(), ext, [onResult](const Shared<engine::Asset>& asset) {
            return Utils::CallbackHelper::InvokeSafe(onResult, asset.As<T>());
        });
    }

    /// The forms to `co_await`. What they load is not counted.
    template<class T>
    static engine::Future<Shared<T>> LoadAsync(std::string_view path, std::string_view ext)
    {
        if (!FindBundle(path, ext) && IsAddressablePath(path, ext))
            return LoadAddressableAsync<T>(path, ext);
        return engine::Future<Shared<T>>::Ready(Load<T>(path, ext));
    }

    template<class T>
    static engine::Future<Shared<T>> LoadAddressableAsync(std::string_view path, std::string_view ext)
    {
        engine::Future<Shared<T>> result;
        LoadByAddress(path, engine::Wanted::Of<T>(), ext,
                      [result](const Shared<engine::Asset>& asset) { result.Complete(asset.As<T>()); });
        return result;
    }

    /// The forms that are steps of a routine, which must own what they fill. This one lists the asset of every
    /// bundle that has it and the one at its address, and tells whether there were any; if not, the built-in one.
    template<class T>
    static engine::Routine LoadAsync(std::string path, std::string ext, Pair<std::vector<Shared<T>>, bool>& outData)
    {
        AppendAs(LoadFromEveryBundle(path, engine::Wanted::Of<T>(), ext), outData.First);
        co_await LoadAddressableAsync<T>(path, ext, outData.First);
        outData.Second = !outData.First.empty();
        if (!outData.Second)
            AppendAs({LoadBuiltIn(path, engine::Wanted::Of<T>())}, outData.First);
    }

    template<class T>
    static engine::Routine LoadAddressableAsync(std::string path, std::string ext, std::vector<Shared<T>>& list)
    {
        const Shared<T> asset = co_await LoadAddressableAsync<T>(path, ext);
        if (asset) {
            Count(asset);
            list.push_back(asset);
        }
    }

    /// "" for a path outside the families that are loaded by address.
    static std::string GetAddressablePath(std::string_view path, std::string_view ext);
    static bool IsAddressablePath(std::string_view path, std::string_view ext);

    /// Gives up one reference. Whoever else holds the asset keeps it.
    static void Release(const Shared<engine::Asset>& asset, bool isAddressable, std::string_view debugPath = {});
    /// Gives up every counted reference, whatever the kind.
    static void ReleaseAllAddressables(AddressableKind kind);

    static void AddBundle(std::string_view modName, const Shared<Bundle>& bundle);
    static void AddBundle(std::string_view modName, const Shared<engine::AssetBundle>& bundle);
    static void RemoveBundle(const Shared<Bundle>& bundle, bool unload);
    static void RemoveBundle(const Shared<engine::AssetBundle>& bundle, bool unload);

    /// Forgets the bundles without unloading them.
    static void Reset();

private:
    using AssetList = std::vector<Shared<engine::Asset>>;
    /// Answers whether anyone was there to take the asset.
    using Delivery = engine::Callback<bool(const Shared<engine::Asset>&)>;

    template<class T>
    static void AppendAs(const AssetList& assets, std::vector<Shared<T>>& list)
    {
        for (const Shared<engine::Asset>& asset : assets) {
            if (asset)
                list.push_back(asset.As<T>());
        }
    }

    static Shared<Bundle> FindBundle(std::string_view path, std::string_view ext);
    static Shared<engine::Asset> LoadBuiltIn(std::string_view path, engine::Wanted type);
    static AssetList LoadAll(std::string_view path, engine::Wanted type, std::string_view ext);
    static AssetList LoadFromEveryBundle(std::string_view path, engine::Wanted type, std::string_view ext);
    static void LoadByAddress(std::string_view path, engine::Wanted type, std::string_view ext,
                              const OnLoaded<engine::Asset>& onResult);
    static bool LoadCounted(std::string_view path, engine::Wanted type, std::string_view ext, Delivery deliver);
    static void Count(const Shared<engine::Asset>& asset);
};

/// Assets that take precedence over the built-in ones of the same path.
class ResourceManager::Bundle : public engine::SharedObject {
public:
    /// Null when the bundle has no such asset of that type.
    virtual Shared<engine::Asset> LoadAsset(std::string_view name, engine::Wanted type) = 0;
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
    virtual bool Contains(std::string_view name) const = 0;
    virtual std::vector<std::string> GetAllAssetNames() const = 0;

    template<class T = engine::Asset>
    Shared<T> LoadAsset(std::string_view name)
    {
        return LoadExpected(name, engine::Wanted::Of<T>()).template As<T>();
    }

    /// Logs an error when the asset is there but is of another type.
    Shared<engine::Asset> LoadExpected(std::string_view name, engine::Wanted type);
};

class ResourceManager::EngineBundle final : public Bundle {
public:
    using Bundle::LoadAsset;

    EngineBundle(std::string name, Shared<engine::AssetBundle> bundle);

    Shared<engine::Asset> LoadAsset(std::string_view name, engine::Wanted type) override;
    void Unload(bool unloadAllLoadedObjects) override;
    bool Contains(std::string_view name) const override;
    std::vector<std::string> GetAllAssetNames() const override;

    bool Wraps(const Shared<engine::AssetBundle>& bundle) const { return _bundle == bundle; }

    const std::string modName;

private:
    Shared<engine::AssetBundle> _bundle;
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"
#include "foundation/resources/RefUtils.h"

namespace Zelk {

/// All of `RefResource` that does not depend on the asset's type.
class ResourceReference {
public:
    ResourceReference() = default;
    explicit ResourceReference(std::string resourcePath) : path(std::move(resourcePath)) {}

    std::string path;

    bool IsValid() const { return !path.empty(); }

    /// References to the same path are the same asset.
    friend bool operator<(const ResourceReference& a, const ResourceReference& b) { return a.path < b.path; }

    /// Gives the asset back to the resource manager; the next use loads it again.
    void Release() const;

    /// Raised for each reference that is read from content, so that a check can find those that lead nowhere.
    static Event<const std::string&, engine::Wanted>& OnRead();

protected:
    /// Shared with a load under way, which may outlast the reference.
    struct Cache {
        Shared<engine::Asset> asset;
        bool isAddressable = false;
    };

    const std::shared_ptr<Cache>& GetCache() const;
    bool NeedsLoading() const { return IsValid() && !GetCache()->asset; }
    void ReadPath(const engine::FieldReader& reader, engine::Wanted wanted);

    static void ReportMissing(const std::string& path, const std::type_info& type);
    static void ReportDeadOwner(const std::string& path, const std::type_info& type);

private:
    mutable std::shared_ptr<Cache> _cache;
};

/// An asset that is named by its resource path and loaded on first use. It is authored as that path.
/// `T` needs to be complete only where the asset is read or loaded.
template<class T>
class RefResource : public ResourceReference {
public:
    using ResourceReference::ResourceReference;

    static std::string FieldTypeText() { return "`" + engine::PlainTypeName(typeid(T)) + "` path"; }

    /// Null for an empty path, and after an error for a missing asset.
    Shared<T> Get() const
    {
        if (NeedsLoading())
            Keep(*GetCache(), ResourceManager::Load<T>(path, Extension), path);
        return Cached();
    }

    /// Calls back at once or on a later frame, unless the callback's owner is gone by then.
    void GetAsync(const ResourceManager::OnLoaded<T>& onResult) const
    {
        if (!NeedsLoading()) {
            onResult(Cached());
            return;
        }
        const std::shared_ptr<Cache> cache = GetCache();
        cache->isAddressable =
            ResourceManager::LoadAsync<T>(path, Extension, [cache, onResult, path = path](const Shared<T>& asset) {
                Keep(*cache, asset, path);
                if (!Utils::CallbackHelper::InvokeSafe(onResult, asset))
                    ReportDeadOwner(path, typeid(T));
            });
    }

    /// For a routine to `co_await`. What arrives is the caller's to hold: the reference does not keep it.
    engine::Future<Shared<T>> GetAsync() const
    {
        if (NeedsLoading())
            return ResourceManager::LoadAsync<T>(path, Extension);
        return engine::Future<Shared<T>>::Ready(Cached());
    }

    /// As above, appending to a list that the awaiting routine owns.
    Routine GetAsync(std::vector<Shared<T>>& list) const
    {
        if (!NeedsLoading()) {
            list.push_back(Cached());
            co_return;
        }
        const std::shared_ptr<Cache> cache = GetCache();
        ResourceManager::Pair<std::vector<Shared<T>>, bool> dataPair{list, false};
        co_await ResourceManager::LoadAsync<T>(path, std::string(Extension), dataPair);
        list = std::move(dataPair.First);
        cache->isAddressable = dataPair.Second;
    }

    void Read(const engine::FieldReader& reader) { ReadPath(reader, engine::Wanted::Of<T>()); }

private:
    static constexpr std::string_view Extension = RefUtils::GetExt<T>();

    Shared<T> Cached() const { return GetCache()->asset.template As<T>(); }

    static void Keep(Cache& cache, const Shared<T>& asset, const std::string& path)
    {
        cache.asset = asset;
        if (!asset)
            ReportMissing(path, typeid(T));
    }
};

class AmmoProto;
class AnimationOverrideList;
class AudioSourceSettings;
class CraftProto;
class CreatureProto;
class EffectProto;
class EncountersProto;
class ItemProto;
class SpecTreeView;
class WeaponProto;

using AmmoProtoRef = RefResource<AmmoProto>;
using AnimationClipRef = RefResource<engine::AnimationClip>;
using AnimationOverrideListRef = RefResource<AnimationOverrideList>;
using AnimationOverridesRef = RefResource<engine::OverrideSet>;
using AudioClipRef = RefResource<engine::AudioClip>;
using AudioSourceSettingsRef = RefResource<AudioSourceSettings>;
using CraftProtoRef = RefResource<CraftProto>;
using CreatureProtoRef = RefResource<CreatureProto>;
using EffectProtoRef = RefResource<EffectProto>;
using EncountersProtoRef = RefResource<EncountersProto>;
using ItemProtoRef = RefResource<ItemProto>;
using SceneObjectRef = RefResource<engine::Template>;
using SpecTreeViewRef = RefResource<SpecTreeView>;
using SpriteRef = RefResource<engine::Sprite>;
using TextResourceRef = RefResource<engine::TextAsset>;
using WeaponProtoRef = RefResource<WeaponProto>;

} // namespace Zelk

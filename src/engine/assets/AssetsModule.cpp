/*
 * Registers the loaders of data assets, plain text and JSON. A data asset is built in steps: its
 * class is looked up by name, the fields of a base asset are copied in if the file names one, the
 * object is published, and the file's own fields are then read over the copied ones.
 */
#include "engine/assets/AssetsModule.h"

#include "engine/assets/AssetNames.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Type.h"

#include <fmt/format.h>

namespace engine {

namespace {

void StartFromBase(Asset& asset, const TypeInfo& type, const FieldReader& basePath)
{
    const Shared<SharedObject> base = basePath.Names().FindAsset(basePath.ReadText(), Wanted::Of<Asset>());
    const TypeInfo* const baseType = Types::Of(*base);
    // This is the part of the new asset that has the base's type. Without one there is nothing to
    // copy into, and the load fails.
    void* const sharedPart = baseType ? type.CastTo(*baseType, dynamic_cast<void*>(&asset)) : nullptr;
    if (!sharedPart)
        throw ContentError(fmt::format("field \"base\": a {} cannot start from a {}", type.Name(), base->ClassName()));
    baseType->CopyFields(dynamic_cast<const void*>(base.Get()), sharedPart);
}

Shared<Asset> LoadDataAsset(const AssetFile& file)
{
    Json document = file.ParseJson();
    const std::string className = document["class"].AsString();
    const TypeInfo* const type = Types::Find(className);
    Shared<Asset> asset = type ? type->CreateShared().As<Asset>() : nullptr;
    if (!asset)
        throw ContentError(fmt::format(R"(field "class": there is no asset class "{}")", className));

    AssetNames names;
    if (document.Has("base")) {
        StartFromBase(*asset, *type, FieldReader(document["base"], names));
        // Taken out so that ReadFields does not meet it among the asset's own fields.
        document.Remove("base");
    }
    // Published before its own fields are read, so whoever receives it here sees only defaults or
    // the base's values so far.
    file.publish(asset);
    FieldReader(document, names).ReadFields(*type, dynamic_cast<void*>(asset.Get()));
    names.FinishObject(*asset);
    return asset;
}

} // namespace

void RegisterAssetClasses()
{
    Assets::RegisterLoader<Asset>(".asset.json", LoadDataAsset);
    // The suffix ".json" has two loaders, so the type asked for decides whether the same file
    // comes as raw text or parsed.
    Assets::RegisterLoader<TextAsset>(".json", [](const AssetFile& file) { return MakeShared<TextAsset>(file.bytes); });
    Assets::RegisterLoader<TextAsset>(".txt", [](const AssetFile& file) { return MakeShared<TextAsset>(file.bytes); });
    Assets::RegisterLoader<JsonAsset>(".json",
                                      [](const AssetFile& file) { return MakeShared<JsonAsset>(file.ParseJson()); });
}

} // namespace engine

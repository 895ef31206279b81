#pragma once

#include "engine/core/Fields.h"

namespace engine {

/// The names that any content file can use: resource paths, the colours of "Palette" and the styles of "UI/Theme".
/// A loader reads a value with `FieldReader(json, names).As<T>()`.
class AssetNames : public ContentNames {
public:
    virtual ~AssetNames() = default;

    /// Outside a scene or template only "template:" references mean something.
    Object& FindObject(std::string_view reference, Wanted wanted) override;
    Shared<SharedObject> FindAsset(std::string_view path, Wanted wanted) override;
    Color FindColor(std::string_view name) override;
    const Json& FindStyle(std::string_view name) override;
    void FinishObject(SharedObject& object) override;
};

} // namespace engine

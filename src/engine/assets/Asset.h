#pragma once

#include "engine/core/Shared.h"
#include "engine/core/TypeFwd.h"

#include <string>

namespace engine {

/// Something loaded by resource path, or made at run time to stand in for such a thing.
/// A registered subclass with a `Describe` needs no loader: it is read from "<path>.asset.json".
class Asset : public SharedObject {
public:
    /// The last step of the resource path, unless it was set.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Empty for an asset that was made at run time.
    const std::string& ResourcePath() const { return _resourcePath; }

    std::string Whereabouts() const override;

    /// A new asset of the same class with the same name and authored fields.
    Shared<Asset> Duplicate() const;

protected:
    /// Runs once the authored fields are read or duplicated. A `ContentError` from here refuses the asset.
    virtual void OnLoaded() {}

    /// Lets go of other assets when the store is reset, since assets may hold each other in a ring.
    virtual void DropLinks();

private:
    friend class AssetNames;
    friend class AssetStore;

    std::string _name;
    std::string _resourcePath;
};

/// A ".json" file that the game parses itself: a graph, a table, an entity list.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace engine

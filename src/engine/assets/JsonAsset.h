#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

/// A ".json" file, parsed.
class JsonAsset : public Asset {
public:
    explicit JsonAsset(Json document) : _document(std::move(document)) {}

    const Json& Document() const { return _document; }

private:
    Json _document;
};

/// A small table that the engine itself looks things up in. It loads on first use, and again after a reset.
class ContentTable {
public:
    explicit ContentTable(std::string_view path) : _path(path) {}

    /// Null when the content has no such table.
    const Json& Document();

private:
    std::string_view _path;
    Ref<JsonAsset> _asset;
};

} // namespace engine

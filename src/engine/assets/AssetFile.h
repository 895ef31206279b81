#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <string>

namespace engine {

class Json;

/// What a loader is given. A loader throws for a damaged file; the store logs that once, naming the file.
struct AssetFile {
    /// The resource path, without suffix and without "#part".
    std::string path;
    /// What followed a "#", such as a clip in a model. A loader answers null when the file has no such part.
    std::string part;
    /// The path with its suffix, for messages.
    std::string fileName;
    std::string bytes;

    /// Makes the asset findable before it is complete, for a file whose references may lead back to it.
    std::function<void(const Shared<Asset>&)> publish;

    Json ParseJson() const;

    /// Reads the file, a JSON object, into the described fields of `object`.
    void ReadFields(const TypeInfo& type, void* object) const;
};

using AssetLoader = std::function<Shared<Asset>(const AssetFile&)>;

} // namespace engine

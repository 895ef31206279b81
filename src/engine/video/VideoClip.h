#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace engine {

struct AssetFile;

/// A film with its sound tracks, as it lies in its file. Only a `VideoPlayer` looks inside.
class VideoClip final : public Asset {
public:
    explicit VideoClip(const AssetFile& file);

    const std::string& FileName() const { return _fileName; }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _fileName;
    std::string _bytes;
};

} // namespace engine

#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AssetFile;

/// Mono or stereo sound, the channels interleaved.
struct SoundSamples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> values;
};

/// A sound. It stays packed until it is first heard.
class AudioClip final : public Asset {
public:
    /// Throws `std::runtime_error` for a file that is no sound.
    explicit AudioClip(const AssetFile& file);
    explicit AudioClip(SoundSamples samples);

    /// In seconds.
    float Length() const { return _length; }

    /// For a file that turns out damaged: logs that, and gives what could be read.
    SoundSamples Decode() const;

private:
    std::string _fileName;
    std::string _packed;
    SoundSamples _samples;
    float _length = 0;
};

} // namespace engine

/*
 * Turns a packed sound file in memory into 16-bit samples by way of libsndfile. SoundReader feeds
 * the library through callbacks and checks the header. AudioClip opens one reader when it is
 * built, to learn the length, and another for each Decode. A clip made from samples has no packed
 * bytes, so Decode gives its samples back as they are.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetFile.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

/// A header that promises more than this is taken for damage, and not for a reason to fill the memory.
constexpr sf_count_t MostFrames = sf_count_t{48'000} * 60 * 30;
constexpr sf_count_t BlockFrames = 4096;

/// A sound file that lies in memory.
class SoundReader {
public:
    // The bytes are not copied, so they must outlive the reader. The library keeps `this` for its
    // callbacks, so the reader must stay where it is.
    explicit SoundReader(std::string_view bytes) : _bytes(bytes)
    {
        SF_VIRTUAL_IO io{Length, Seek, ReadBytes, nullptr, Tell};
        _file.reset(sf_open_virtual(&io, SFM_READ, &_info, this));
        if (!_file)
            throw std::runtime_error(sf_strerror(nullptr));
        // The limit is 48,000 * 60 * 30 = 86,400,000 frames, half an hour at 48 kHz. It also
        // bounds what ReadAll reserves.
        if (_info.frames <= 0 || _info.frames > MostFrames)
            throw std::runtime_error("the sound is cut short");
        if (_info.channels > 2)
            throw std::runtime_error("the sound is neither mono nor stereo");
    }

    const SF_INFO& Info() const { return _info; }

    /// Reads floats, since the library's own conversion wraps round where the codec overshoots.
    std::vector<std::int16_t> ReadAll()
    {
        constexpr float FullScale = std::numeric_limits<std::int16_t>::max();
        std::vector<std::int16_t> values;
        values.reserve(_info.frames * _info.channels);
        std::vector<float> block(BlockFrames * _info.channels);
        // The count is in single values, not frames, so a stereo block holds 8192. Zero ends the
        // loop, at the end of the sound or where decoding gives out.
        while (const sf_count_t count = sf_read_float(_file.get(), block.data(), std::ssize(block))) {
            // A value of 1.2 is clamped to 1 and stored as 32767; 0.5 becomes 16383, since the
            // cast cuts off the fraction.
            for (sf_count_t i = 0; i < count; ++i)
                values.push_back(static_cast<std::int16_t>(Clamp(block[i], -1, 1) * FullScale));
        }
        return values;
    }

private:
    static SoundReader& From(void* reader) { return *static_cast<SoundReader*>(reader); }
    static sf_count_t Length(void* reader) { return std::ssize(From(reader)._bytes); }
    static sf_count_t Tell(void* reader) { return From(reader)._position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* reader)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(reader) : Length(reader);
        // The clamp keeps the position within the bytes, as the copy in ReadBytes would throw for
        // a start beyond their end. In 1000 bytes, seeking 50 past the end gives 1000.
        return From(reader)._position = Clamp(origin + offset, 0, Length(reader));
    }

    static sf_count_t ReadBytes(void* into, sf_count_t count, void* reader)
    {
        // Copies no more than what is left, so at the end it answers 0.
        const auto copied = From(reader)._bytes.copy(static_cast<char*>(into), count, Tell(reader));
        From(reader)._position += copied;
        return copied;
    }

    std::string_view _bytes;
    sf_count_t _position = 0;
    SF_INFO _info{};
    // Declared last and so closed first, while the fields that the callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
};

} // namespace

AudioClip::AudioClip(const AssetFile& file) : _fileName(file.fileName), _packed(file.bytes)
{
    const SF_INFO info = SoundReader(_packed).Info();
    _length = static_cast<float>(info.frames) / info.samplerate;
}

AudioClip::AudioClip(SoundSamples samples)
    : _samples(std::move(samples)), _length(Divide<float>(_samples.values.size(), _samples.channels * _samples.rate))
{}

SoundSamples AudioClip::Decode() const
{
    if (_packed.empty())
        return _samples;

    SoundReader reader(_packed);
    const SF_INFO& info = reader.Info();
    SoundSamples samples{info.samplerate, info.channels, reader.ReadAll()};
    if (std::ssize(samples.values) < info.frames * info.channels)
        Log::ErrorOnce("{}: part of the sound is damaged", _fileName);
    // Missing values become silence, so the samples last as long as Length() says.
    samples.values.resize(info.frames * info.channels);
    return samples;
}

} // namespace engine

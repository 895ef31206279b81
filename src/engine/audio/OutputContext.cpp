/*
 * Opens an OpenAL device, real or loopback, together with its context, and gives each clip one
 * buffer on it. Open has to succeed before anything else can be asked, because the buffers and the
 * recording belong to that device. BufferOf fills a list that DropUnusedBuffers later thins out,
 * and Record has a loopback device render into memory on demand.
 */
#include "engine/audio/OutputContext.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

namespace {

// clang-format off
constexpr ALCint LoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioDevice::LoopbackRate,
    0,
};
// clang-format on

} // namespace

std::shared_ptr<OutputContext>& OutputContext::Current()
{
    static std::shared_ptr<OutputContext> current;
    return current;
}

std::shared_ptr<OutputContext> OutputContext::Open(Kind kind)
{
    const bool loopback = kind == Kind::Loopback;
    ALCdevice* const device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // A loopback device has no output of its own to take a format from, so it is told one; a real
    // device chooses for itself.
    ALCcontext* const context = alcCreateContext(device, loopback ? LoopbackFormat : nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Voices get a gain that already includes distance, so OpenAL's own attenuation would lower
    // them a second time.
    alDistanceModel(AL_NONE);
    return std::shared_ptr<OutputContext>(new OutputContext(kind, device, context));
}

OutputContext::~OutputContext()
{
    // The order matters: a context is released before it is destroyed, and a device can be closed
    // only once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

bool OutputContext::IsLost() const
{
    // Starts as true so that a query that writes nothing reads as still connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
    return !connected;
}

unsigned OutputContext::BufferOf(const Shared<AudioClip>& clip)
{
    const auto known = std::ranges::find_if(_buffers, [&](const Buffer& buffer) { return buffer.clip == clip.Get(); });
    if (known != _buffers.end())
        return known->name;

    const SoundSamples samples = clip->Decode();
    ALuint name = 0;
    alGenBuffers(1, &name);
    // OpenAL wants the size in bytes, so 2000 values of 16 bits are passed as 4000.
    alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    _buffers.push_back({clip, name});
    return name;
}

void OutputContext::DropUnusedBuffers()
{
    // The test also deletes the OpenAL buffer, as its name is lost once the entry is erased.
    std::erase_if(_buffers, [](const Buffer& buffer) {
        if (!buffer.clip)
            alDeleteBuffers(1, &buffer.name);
        return !buffer.clip;
    });
}

void OutputContext::Record(float seconds)
{
    const std::size_t start = _recording.size();
    const int frames = RoundToInt(seconds * AudioDevice::LoopbackRate);
    // Makes room first, as the device writes straight into the vector. One Vector2 holds the left
    // and right floats of a frame, which matches LoopbackFormat.
    _recording.resize(start + frames);
    alcRenderSamplesSOFT(_device, _recording.data() + start, frames);
}

} // namespace engine

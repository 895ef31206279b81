#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <AL/alc.h>

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// An open OpenAL device with its context, and the clips that it has been given.
class OutputContext {
public:
    enum class Kind { Speakers, Loopback };

    /// Null while no device is open.
    static std::shared_ptr<OutputContext>& Current();
    /// Null when there is no such device.
    static std::shared_ptr<OutputContext> Open(Kind kind);

    OutputContext(const OutputContext&) = delete;
    OutputContext& operator=(const OutputContext&) = delete;
    ~OutputContext();

    Kind GetKind() const { return _kind; }
    /// Headphones can be unplugged.
    bool IsLost() const;

    /// Decodes the clip the first time.
    unsigned BufferOf(const Shared<AudioClip>& clip);
    void DropUnusedBuffers();

    /// For a loopback: mixes this much more.
    void Record(float seconds);
    std::vector<Vector2> TakeRecording() { return std::exchange(_recording, {}); }

private:
    struct Buffer {
        Ref<AudioClip> clip;
        unsigned name = 0;
    };

    OutputContext(Kind kind, ALCdevice* device, ALCcontext* context) : _kind(kind), _device(device), _context(context)
    {}

    Kind _kind;
    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Buffer> _buffers;
    std::vector<Vector2> _recording;
};

} // namespace engine

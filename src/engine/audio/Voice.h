#pragma once

#include "engine/core/Shared.h"

#include <memory>
#include <optional>

namespace engine {

class AudioClip;
class OutputContext;
struct SoundMix;

/// One clip sounding on the open device. It falls silent when it is destroyed, and may outlive the device.
class Voice {
public:
    /// Null when no device is open or it has no voice left.
    static std::unique_ptr<Voice> Start(const Shared<AudioClip>& clip, double time, const SoundMix& mix);

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// False once its device is closed. Nothing else may then be asked of it.
    bool IsConnected() const { return !_context.expired(); }

    void Apply(const SoundMix& mix);
    /// Nothing once the clip has ended.
    std::optional<float> Time() const;

private:
    Voice(const std::shared_ptr<OutputContext>& context, unsigned source) : _context(context), _source(source) {}

    std::weak_ptr<OutputContext> _context;
    unsigned _source;
};

} // namespace engine

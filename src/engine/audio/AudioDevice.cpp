/*
 * Opens, closes and reads the one current output context, which either plays to the speakers or
 * records the mix. A null context means that no device is open.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OutputContext.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioDevice::Open()
{
    // The current context is let go before the next is opened, so a failed opening leaves none.
    Close();
    OutputContext::Current() = OutputContext::Open(OutputContext::Kind::Speakers);
    if (!IsOpen())
        Log::Warning("There is no sound device, so the game runs silently");
    return IsOpen();
}

void AudioDevice::Close()
{
    OutputContext::Current() = nullptr;
}

bool AudioDevice::IsOpen()
{
    return OutputContext::Current() != nullptr;
}

bool AudioDevice::OpenLoopback()
{
    Close();
    OutputContext::Current() = OutputContext::Open(OutputContext::Kind::Loopback);
    return IsOpen();
}

std::vector<Vector2> AudioDevice::TakeRecording()
{
    return IsOpen() ? OutputContext::Current()->TakeRecording() : std::vector<Vector2>();
}

} // namespace engine

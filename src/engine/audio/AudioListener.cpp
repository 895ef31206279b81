/*
 * Keeps the enabled listeners in the order of enabling, so when the last one is disabled, the one
 * before it hears again. Master volume and pause are shared state that needs no listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Scalar.h"

#include <vector>

namespace engine {

namespace {

std::vector<Ref<AudioListener>> listeners;
float masterVolume = 1;
bool allPaused = false;

} // namespace

Ref<AudioListener> AudioListener::Current()
{
    return listeners.empty() ? nullptr : listeners.back();
}

float AudioListener::Volume()
{
    return masterVolume;
}

void AudioListener::SetVolume(float volume)
{
    masterVolume = Clamp01(volume);
}

bool AudioListener::IsPaused()
{
    return allPaused;
}

void AudioListener::SetPaused(bool paused)
{
    allPaused = paused;
}

void AudioListener::OnEnable()
{
    listeners.emplace_back(this);
}

void AudioListener::OnDisable()
{
    // Also drops entries whose listener is already gone.
    std::erase_if(listeners, [this](const Ref<AudioListener>& listener) { return !listener || listener == this; });
}

} // namespace engine

#include "engine/audio/AudioModule.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OutputContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace engine {

namespace {

/// A damaged file gives an empty clip rather than none, so that the scene which names it still loads.
Shared<Asset> LoadClip(const AssetFile& file)
{
    try {
        return MakeShared<AudioClip>(file);
    } catch (const std::runtime_error& error) {
        Log::ErrorOnce("{}: {}", file.fileName, error.what());
        return MakeShared<AudioClip>(SoundSamples());
    }
}

bool IsRecording()
{
    return AudioDevice::IsOpen() && OutputContext::Current()->GetKind() == OutputContext::Kind::Loopback;
}

} // namespace

void RegisterAudioClasses()
{
    Types::Register<AudioSource, AudioListener, AudioMixer>();
    Assets::RegisterLoader<AudioClip>(".ogg", LoadClip);
}

void StepAudio()
{
    // Opening again finds whichever device the system has fallen back on.
    if (AudioDevice::IsOpen() && OutputContext::Current()->IsLost())
        AudioDevice::Open();

    AudioSource::AdvanceAll(Time::UnscaledDeltaTime());

    if (AudioDevice::IsOpen())
        OutputContext::Current()->DropUnusedBuffers();
    if (IsRecording())
        OutputContext::Current()->Record(Time::UnscaledDeltaTime());
}

void ResetAudio()
{
    AudioListener::SetVolume(1);
    AudioListener::SetPaused(false);
    if (IsRecording())
        AudioDevice::Close();
}

} // namespace engine

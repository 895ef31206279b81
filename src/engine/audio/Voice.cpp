#include "engine/audio/Voice.h"

#include "engine/audio/OutputContext.h"
#include "engine/audio/Playback.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

namespace engine {

namespace {

/// In stereo, OpenAL Soft puts a sound wholly into one speaker at about this angle from the front, in radians.
constexpr float SpeakerAngle = 1.0f;

} // namespace

std::unique_ptr<Voice> Voice::Start(const Shared<AudioClip>& clip, double time, const SoundMix& mix)
{
    const std::shared_ptr<OutputContext>& context = OutputContext::Current();
    if (!context)
        return nullptr;

    const ALuint buffer = context->BufferOf(clip);
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;

    std::unique_ptr<Voice> voice(new Voice(context, source));
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(time));
    voice->Apply(mix);
    alSourcePlay(source);
    return alGetError() == AL_NO_ERROR ? std::move(voice) : nullptr;
}

Voice::~Voice()
{
    if (IsConnected())
        alDeleteSources(1, &_source);
}

void Voice::Apply(const SoundMix& mix)
{
    // Distance is already in the gain; OpenAL is only told a direction. Its listener faces along -z.
    const float angle = mix.pan * SpeakerAngle;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, mix.positional ? AL_TRUE : AL_AUTO_SOFT);
    alSourcef(_source, AL_GAIN, mix.gain);
    alSourcef(_source, AL_PITCH, mix.pitch);
    alSourcei(_source, AL_LOOPING, mix.loop);
    alGetError();
}

std::optional<float> Voice::Time() const
{
    // In this order, as a source that stops between the two calls reads as standing at its start.
    ALfloat time = 0;
    ALint state = AL_STOPPED;
    alGetSourcef(_source, AL_SEC_OFFSET, &time);
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING ? std::optional(time) : std::nullopt;
}

} // namespace engine

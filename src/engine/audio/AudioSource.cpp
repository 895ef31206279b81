/*
 * Plays a clip and any number of one-shots for a component. Play and PlayOneShot enter the source
 * in a shared list, which AdvanceAll walks to move each source on, or to hold it while the
 * listener is paused. Each step mixes volume, mixer group, distance and direction into one
 * SoundMix for all the source's sounds. A source leaves the list when it is stopped or has nothing
 * left to play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

/// A sound nearer than this drifts to the middle, so that it does not jump from ear to ear as it passes.
constexpr float HeadRadius = 2;
/// No sound is heard with one ear alone.
constexpr float WidestPan = 0.8f;
// Zero and negative pitches are raised to this, so a sound still moves on.
constexpr float LowestPitch = 0.01f;

ActiveList<AudioSource> playing;

} // namespace

void AudioSource::Describe(Type<AudioSource>& type)
{
    type.Extends<Component>()
        .Field("clip", &AudioSource::_clip)
        .Field("outputGroup", &AudioSource::_outputGroup)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnEnable", &AudioSource::_playOnEnable)
        .Field("spatialBlend", &AudioSource::_spatialBlend)
        .Field("minDistance", &AudioSource::_minDistance)
        .Field("maxDistance", &AudioSource::_maxDistance)
        .Field("rolloffMode", &AudioSource::_rolloffMode)
        .Field("customRolloff", &AudioSource::_customRolloff)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", &AudioSource::PlayOneShotInFull);
}

void AudioSource::SetClip(Shared<AudioClip> clip)
{
    // Setting the same clip again does not interrupt it. A different one ends the main playback
    // but leaves the one-shots running.
    if (clip == _clip)
        return;
    _clip = std::move(clip);
    _playback.reset();
    _startTime = 0;
}

void AudioSource::Play()
{
    if (!_clip || !IsActiveAndEnabled())
        return;
    // The start time is used up: after SetTime(3), the first Play starts at 3 seconds and the next
    // at 0. Playing again restarts the clip.
    _playback.emplace(_clip, std::exchange(_startTime, 0));
    playing.Add(*this, _slot);
}

void AudioSource::PlayOneShot(Shared<AudioClip> clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    _oneShots.push_back({Playback(std::move(clip)), volumeScale});
    playing.Add(*this, _slot);
}

void AudioSource::Stop()
{
    _playback.reset();
    _oneShots.clear();
    playing.Remove(_slot);
}

float AudioSource::Time() const
{
    return _playback ? static_cast<float>(_playback->Time()) : _startTime;
}

void AudioSource::SetTime(float seconds)
{
    // Written this way round so that NaN, like a negative time, becomes 0.
    seconds = seconds > 0 ? seconds : 0;
    if (_playback)
        _playback.emplace(_clip, seconds);
    else
        _startTime = seconds;
}

void AudioSource::AdvanceAll(float seconds)
{
    playing.ForEach([seconds](AudioSource& source) {
        if (AudioListener::IsPaused())
            source.Hold();
        else
            source.Advance(seconds);
    });
}

void AudioSource::OnEnable()
{
    if (_playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Advance(float seconds)
{
    const SoundMix mix = Mix();
    if (_playback) {
        _playback->Advance(seconds, mix);
        if (_playback->IsOver())
            _playback.reset();
    }

    for (OneShot& shot : _oneShots) {
        SoundMix own = mix;
        own.gain *= shot.volumeScale;
        // A one-shot must end even on a looping source, or it would never be erased below.
        own.loop = false;
        shot.playback.Advance(seconds, own);
    }
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.playback.IsOver(); });

    // This runs inside the ForEach of AdvanceAll, so the list has to allow removal while it is
    // walked.
    if (!IsPlaying())
        playing.Remove(_slot);
}

void AudioSource::Hold()
{
    if (_playback)
        _playback->Hold();
    for (OneShot& shot : _oneShots)
        shot.playback.Hold();
}

SoundMix AudioSource::Mix() const
{
    const float blend = Clamp01(_spatialBlend);
    SoundMix mix{.gain = _volume * _outputGroup.Gain() * AudioListener::Volume(),
                 .pitch = std::max(_pitch, LowestPitch),
                 .loop = _loop,
                 .positional = blend > 0};

    // Stays 0 without a listener: a blend of 1 is then silent, 0.5 plays at half gain and 0 is
    // unaffected.
    float reach = 0;
    if (const Ref<AudioListener> listener = AudioListener::Current(); listener && mix.positional) {
        const Transform& head = listener->GetTransform();
        const Vector3 offset = GetTransform().Position() - head.Position();
        const float distance = Magnitude(offset);
        reach = Rolloff(distance);
        // Full blend, 10 units straight to the right: 0.8 * 10 / 10 = 0.8. At 1 unit the head
        // radius divides instead: 0.8 * 1 / 2 = 0.4. The divisor is never 0.
        mix.pan = blend * WidestPan * Dot(offset, head.Right()) / std::max(distance, HeadRadius);
    }
    mix.gain *= Lerp(1, reach, blend);
    return mix;
}

float AudioSource::Rolloff(float distance) const
{
    switch (_rolloffMode) {
    case AudioRolloffMode::Linear:
        // With distances 2 and 10, a sound at 6 has gain 0.5. The inner minimum keeps the range
        // from running backwards when the minimum is the larger.
        return distance >= _maxDistance ? 0
                                        : 1 - InverseLerp(std::min(_minDistance, _maxDistance), _maxDistance, distance);
    case AudioRolloffMode::Custom:
        // The curve is read by the share of the maximum distance: 5 of 20 is looked up at 0.25.
        return Clamp01(_customRolloff.Evaluate(Divide(distance, _maxDistance, 1)));
    default:
        // Falls off as minimum over distance: 2 / 8 = 0.25, and full gain within the minimum.
        // Beyond the maximum it stays level instead of going silent: with 20, it stops at 0.1.
        return Clamp01(Divide(_minDistance, std::min(distance, _maxDistance), 1));
    }
}

} // namespace engine

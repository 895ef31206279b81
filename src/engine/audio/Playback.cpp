/*
 * Carries one run through a clip forward, switching between a device voice and plain counting.
 * Advance follows a connected voice if it has one, otherwise tries to start one at the place
 * reached, and counts the frame only when that fails. Both ways update the same time and end flag,
 * so a voice can be given up and regained without losing the place.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

#include <cmath>

namespace engine {

Playback::Playback(Shared<AudioClip> clip, double time) : _clip(std::move(clip)), _time(time) {}
// Defaulted here because destroying the voice pointer needs the complete Voice type, which the
// header only declares.
Playback::Playback(Playback&&) noexcept = default;
Playback& Playback::operator=(Playback&&) noexcept = default;
Playback::~Playback() = default;

void Playback::Advance(float seconds, const SoundMix& mix)
{
    // Voices are scarce, so a sound that cannot be heard gives its own back and only counts.
    const bool audible = mix.gain > 0;
    if (_voice && _voice->IsConnected()) {
        FollowVoice();
        _voice->Apply(mix);
        if (!audible || _over)
            _voice.reset();
        return;
    }

    _voice = audible && _time < _clip->Length() ? Voice::Start(_clip, _time, mix) : nullptr;
    if (!_voice)
        Count(seconds * mix.pitch, mix.loop);
}

void Playback::Hold()
{
    if (_voice && _voice->IsConnected())
        FollowVoice();
    _voice.reset();
}

void Playback::FollowVoice()
{
    const std::optional<float> time = _voice->Time();
    // No time means that the voice has stopped, so the clock is put at the clip's end.
    _time = time.value_or(_clip->Length());
    _over = !time;
}

void Playback::Count(float seconds, bool loop)
{
    const double length = _clip->Length();
    _time += seconds;
    // With a length of 2, a time of 2.25 wraps to 0.25. A zero length or an infinite time would
    // turn fmod's result into NaN.
    if (loop && length > 0 && std::isfinite(_time))
        _time = std::fmod(_time, length);
    _over = _time >= length;
}

} // namespace engine

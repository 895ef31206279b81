#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Playback.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

NAMED_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom);

/// Plays its clip, and any number of one-shots over it, from its object's place. It runs in real time, also while the
/// game is paused or no device is open. A disabled source plays nothing, and disabling one stops it.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Shared<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Shared<AudioClip> clip);

    /// Starts the clip, or starts it again.
    void Play();
    /// A null clip plays nothing.
    void PlayOneShot(Shared<AudioClip> clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is playing.
    bool IsPlaying() const { return _playback || !_oneShots.empty(); }

    /// The place in the clip, in seconds; 0 once it has ended. Set while silent, it is where the next `Play` starts.
    float Time() const;
    void SetTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// The speed of play: 2 is an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    const AudioMixerGroup& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(AudioMixerGroup group) { _outputGroup = std::move(group); }

    /// From 0, heard alike everywhere, to 1, heard from its place.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    AudioRolloffMode RolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    /// The volume over the distance, which is given as a share of `MaxDistance`.
    const Curve& CustomRolloff() const { return _customRolloff; }
    void SetCustomRolloff(Curve curve) { _customRolloff = std::move(curve); }

    /// The frame's step for every source that is playing.
    static void AdvanceAll(float seconds);

private:
    struct OneShot {
        Playback playback;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    void PlayOneShotInFull(Shared<AudioClip> clip) { PlayOneShot(std::move(clip)); }
    void Advance(float seconds);
    void Hold();
    SoundMix Mix() const;
    float Rolloff(float distance) const;

    Shared<AudioClip> _clip;
    AudioMixerGroup _outputGroup;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnEnable = true;
    float _spatialBlend = 0;
    float _minDistance = 20;
    float _maxDistance = 120;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    Curve _customRolloff = Curve::Linear(0, 1, 1, 0);

    float _startTime = 0;
    std::optional<Playback> _playback;
    std::vector<OneShot> _oneShots;
    ListSlot _slot;
};

} // namespace engine

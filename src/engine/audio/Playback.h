#pragma once

#include "engine/core/Shared.h"

#include <memory>

namespace engine {

class AudioClip;
class Voice;

/// How a sound comes out just now.
struct SoundMix {
    float gain = 1;
    /// From -1 on the left to 1 on the right.
    float pan = 0;
    float pitch = 1;
    bool loop = false;
    /// Whether a stereo clip is drawn together into one place.
    bool positional = false;
};

/// One run through a clip. While it is heard its clock is the device's; otherwise it counts frame time.
class Playback {
public:
    explicit Playback(Shared<AudioClip> clip, double time = 0);
    Playback(Playback&&) noexcept;
    Playback& operator=(Playback&&) noexcept;
    ~Playback();

    double Time() const { return _time; }
    bool IsOver() const { return _over; }

    /// A frame's step: moves the clock on by a frame that lasted `seconds`, and sounds on with this mix.
    void Advance(float seconds, const SoundMix& mix);
    /// Falls silent where it is, until the next `Advance`.
    void Hold();

private:
    void FollowVoice();
    void Count(float seconds, bool loop);

    Shared<AudioClip> _clip;
    std::unique_ptr<Voice> _voice;
    double _time = 0;
    bool _over = false;
};

} // namespace engine

#pragma once

#include "engine/input/gestures/Gesture.h"

namespace engine {

/// A press that lasts this long is a long press, and no longer a tap.
inline constexpr float LongPressSeconds = 0.5f;
/// How far a finger may stray and still count as staying in place.
inline constexpr float PressToleranceInches = 0.15f;

/// One finger, briefly and in place, once or several times. Reports `Ended` in the frame of the last release.
class TapGesture : public Gesture {
public:
    TapGesture() : Gesture(1) {}

    int RequiredTaps() const { return _requiredTaps; }
    void SetRequiredTaps(int count) { _requiredTaps = count; }

private:
    void Recognize(const GestureFrame& frame) override;
    void OnReset() override;

    int _requiredTaps = 1;
    int _taps = 0;
    /// When the finger last came down or was lifted, in seconds since the start.
    float _lastChange = 0;
};

/// One finger that rests. Once it has begun, the finger may move.
class LongPressGesture : public Gesture {
public:
    LongPressGesture() : Gesture(1) {}

private:
    void Recognize(const GestureFrame& frame) override;
};

} // namespace engine

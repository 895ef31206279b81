/*
 * Tells taps from long presses by time and by distance from the first touch. A tap attempt goes on
 * without touches between taps, so its time and count live in fields that OnReset clears.
 */
#include "engine/input/gestures/PressGestures.h"

namespace engine {
namespace {

constexpr float SecondsBetweenTaps = 0.3f;

} // namespace

void TapGesture::Recognize(const GestureFrame& frame)
{
    const float waited = SecondsSinceStart() - _lastChange;
    if (Touches().empty()) {
        if (waited > SecondsBetweenTaps)
            Fail();
        return;
    }
    // Counts all touches on the screen, as this gesture follows just one. Later taps must also
    // land near the first, whose focus is the start.
    if (frame.touches.size() > 1 || InchesFromStart() > PressToleranceInches)
        return Fail();

    const TouchPhase phase = Touches().front().phase;
    if (phase == TouchPhase::Began) {
        _lastChange = SecondsSinceStart();
    } else if (phase == TouchPhase::Ended) {
        _lastChange = SecondsSinceStart();
        if (++_taps >= _requiredTaps)
            Succeed();
    } else if (waited >= LongPressSeconds) {
        Fail();
    }
}

void TapGesture::OnReset()
{
    _taps = 0;
    _lastChange = 0;
}

void LongPressGesture::Recognize(const GestureFrame& frame)
{
    if (AnyTouchEnded())
        Finish();
    else if (!IsRunning() && (frame.touches.size() > Touches().size() || InchesFromStart() > PressToleranceInches))
        Fail();
    else if (IsRunning() ? Delta() != Vector2() : SecondsSinceStart() >= LongPressSeconds)
        Execute();
}

} // namespace engine

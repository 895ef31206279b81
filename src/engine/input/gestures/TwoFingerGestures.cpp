/*
 * Turns the line between two fingers into zoom and rotation: its length gives the pinch ratio, its
 * direction the angle. When no touch attempt runs, the wheel and a drag with the right button feed
 * the same Scale and Turn through FollowMouse. The per-frame values are cleared before each step,
 * while the sums last until a reset and decide when a threshold is passed.
 */
#include "engine/input/gestures/TwoFingerGestures.h"

#include "engine/input/gestures/Gestures.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float RatioPerNotch = 1.25f;
constexpr float DegreesPerDraggedInch = 25;

/// From the first finger to the second, in the last frame and in this one.
struct Span {
    Vector2 before;
    Vector2 now;
};

/// Nothing unless two fingers are down that lie apart and have moved against each other.
std::optional<Span> ChangedSpan(std::span<const Touch> touches)
{
    // A second finger that has just come down has no earlier position to compare with.
    if (touches.size() < 2 || touches[0].IsOver() || touches[1].IsOver() || touches[1].phase == TouchPhase::Began)
        return std::nullopt;
    const Vector2 now = touches[1].position - touches[0].position;
    // Takes back the relative movement: fingers now 110 pixels apart, with deltas of -4 and 6
    // along that line, were 100 apart before.
    const Vector2 before = now - (touches[1].delta - touches[0].delta);
    // Below one pixel the direction means little and the ratio could divide by zero.
    if (now == before || Magnitude(now) < 1 || Magnitude(before) < 1)
        return std::nullopt;
    return Span{before, now};
}

/// One finger may rest while the other is lifted and put down again.
bool AllLifted(std::span<const Touch> touches)
{
    return std::ranges::all_of(touches, &Touch::IsOver);
}

} // namespace

void PinchGesture::Recognize(const GestureFrame&)
{
    _multiplier = 1;
    if (AllLifted(Touches()))
        return Finish();
    if (const auto span = ChangedSpan(Touches())) {
        // The sum is signed, so jitter of 5 and -5 pixels cancels out.
        _spreadPixels += Magnitude(span->now) - Magnitude(span->before);
        if (IsRunning() || Gestures::PixelsToInches(std::abs(_spreadPixels)) > thresholdInches)
            Scale(Magnitude(span->now) / Magnitude(span->before));
    }
}

void PinchGesture::FollowMouse(const GestureFrame& frame)
{
    _multiplier = 1;
    SetFocus(frame.mousePosition);
    // Each frame with wheel movement scales; the first one without it ends the gesture.
    if (frame.wheelNotches != 0)
        Scale(std::pow(RatioPerNotch, frame.wheelNotches));
    else if (IsRunning())
        Finish();
}

void PinchGesture::OnReset()
{
    _multiplier = 1;
    _spreadPixels = 0;
}

void PinchGesture::Scale(float ratio)
{
    // With a zoomSpeed of 2, a ratio of 1.1 becomes 1.21.
    _multiplier = std::pow(ratio, zoomSpeed);
    Execute();
}

void RotateGesture::Recognize(const GestureFrame&)
{
    _degreesDelta = 0;
    if (AllLifted(Touches()))
        Finish();
    else if (const auto span = ChangedSpan(Touches()))
        Turn(SignedAngle(span->before, span->now));
}

void RotateGesture::FollowMouse(const GestureFrame& frame)
{
    _degreesDelta = 0;
    SetFocus(frame.mousePosition);
    // A held but still button gives 0, not an empty value, so the gesture keeps running without a
    // report.
    if (frame.rightDrag)
        Turn(Gestures::PixelsToInches(*frame.rightDrag) * DegreesPerDraggedInch);
    else if (IsRunning())
        Finish();
    else
        _degrees = 0;
}

void RotateGesture::OnReset()
{
    _degreesDelta = 0;
    _degrees = 0;
}

void RotateGesture::Turn(float degrees)
{
    _degreesDelta = degrees;
    // Small turns add up: with a threshold of 5, two steps of 3 degrees begin the gesture at 6,
    // while the delta is still 3.
    _degrees += degrees;
    if (degrees != 0 && (IsRunning() || std::abs(_degrees) > thresholdDegrees))
        Execute();
}

} // namespace engine

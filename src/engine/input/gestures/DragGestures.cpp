/*
 * Recognises pans and swipes from the focus, delta and velocity that the base class updates before
 * each Recognize. Both turn what they measure into Execute, Finish or Succeed, which decide
 * whether the gesture may run.
 */
#include "engine/input/gestures/DragGestures.h"

#include "engine/input/gestures/Gestures.h"

#include <algorithm>

namespace engine {

void PanGesture::Recognize(const GestureFrame&)
{
    if (AnyTouchEnded())
        Finish();
    else if (Delta() != Vector2() && (IsRunning() || InchesFromStart() >= minimumInches))
        Execute();
}

SwipeDirection SwipeGesture::Direction() const
{
    const Vector2 way = Focus() - StartFocus();
    if (way == Vector2())
        return SwipeDirection::None;
    // A tie counts as sideways: a way of (-30, 30) is Left.
    if (std::abs(way.x) >= std::abs(way.y))
        return way.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return way.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

void SwipeGesture::Recognize(const GestureFrame&)
{
    if (end == SwipeEnd::Immediately && IsSwipe())
        Succeed();
    else if (AnyTouchEnded())
        Finish();
    else if (Delta() != Vector2() && (IsRunning() || IsSwipe()))
        Execute();
}

bool SwipeGesture::IsSwipe() const
{
    const Vector2 way = glm::abs(Focus() - StartFocus());
    // With a threshold of 1.5, a way of 90 by 60 pixels is straight enough, but 90 by 61 is not,
    // as 61 * 1.5 is 91.5.
    return InchesFromStart() >= minimumInches &&
           Gestures::PixelsToInches(Magnitude(Velocity())) >= minimumInchesPerSecond &&
           std::max(way.x, way.y) >= std::min(way.x, way.y) * directionThreshold;
}

} // namespace engine

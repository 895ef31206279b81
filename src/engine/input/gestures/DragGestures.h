#pragma once

#include "engine/input/gestures/Gesture.h"

namespace engine {

/// Follows the touches from when they have moved far enough until one is lifted.
class PanGesture : public Gesture {
public:
    PanGesture() : Gesture(1) {}

    float minimumInches = 0.1f;

private:
    void Recognize(const GestureFrame& frame) override;
};

enum class SwipeDirection { None, Left, Right, Down, Up };

enum class SwipeEnd {
    /// As soon as it is recognised.
    Immediately,
    /// It then follows the touch as a pan does, and ends with the velocity of the fling.
    WhenTouchEnds
};

/// A drag that is long, fast and straight enough.
class SwipeGesture : public Gesture {
public:
    SwipeGesture() : Gesture(1) {}

    /// Along the axis that it has moved on most.
    SwipeDirection Direction() const;

    float minimumInches = 0.5f;
    float minimumInchesPerSecond = 3;
    /// How many times as far as along the other axis it must have moved along the main one.
    float directionThreshold = 1.5f;
    SwipeEnd end = SwipeEnd::Immediately;

private:
    void Recognize(const GestureFrame& frame) override;
    bool IsSwipe() const;
};

} // namespace engine

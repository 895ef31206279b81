#pragma once

#include "engine/input/gestures/Gesture.h"

namespace engine {

/// Two fingers that move apart or together, or the mouse wheel.
class PinchGesture : public Gesture {
public:
    PinchGesture() : Gesture(2) {}

    /// Since the last report: above 1 when the fingers spread. Always above 0.
    float ScaleMultiplier() const { return _multiplier; }

    /// At 1 the scale follows the fingers' distance exactly.
    float zoomSpeed = 1;
    /// By how much the fingers' distance must change before it begins.
    float thresholdInches = 0.1f;

private:
    void Recognize(const GestureFrame& frame) override;
    void FollowMouse(const GestureFrame& frame) override;
    void OnReset() override;
    void Scale(float ratio);

    float _multiplier = 1;
    float _spreadPixels = 0;
};

/// Two fingers that turn about each other, or a drag with the right mouse button.
class RotateGesture : public Gesture {
public:
    RotateGesture() : Gesture(2) {}

    /// Since the last report: positive for fingers that turn anticlockwise, and for a drag to the right.
    float DegreesDelta() const { return _degreesDelta; }

    float thresholdDegrees = 3;

private:
    void Recognize(const GestureFrame& frame) override;
    void FollowMouse(const GestureFrame& frame) override;
    void OnReset() override;
    void Turn(float degrees);

    float _degreesDelta = 0;
    float _degrees = 0;
};

} // namespace engine

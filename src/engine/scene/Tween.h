#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

#include <memory>

namespace engine {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBounce);

/// Maps progress from 0 to 1 onto the eased curve.
float Eased(Ease ease, float progress);

/// A value on its way from one number to another. This is a handle: the tween runs on without it, and ends, without
/// completing, when its owner is destroyed.
///
///     _slide = Tween::Start(this, x, -width, 0.3f, [this](float x) { SetX(x); }).Unscaled().OnComplete(closed);
class Tween {
public:
    Tween() = default;

    /// `apply` is first called in the next tween step, and last with exactly `to`. The ease is `OutQuad`.
    static Tween Start(const Object* owner, float from, float to, float seconds, Action<float> apply);

    Tween& WithEase(Ease ease);
    Tween& After(float delaySeconds);
    /// Runs on real time, so also while the game is paused.
    Tween& Unscaled();
    Tween& OnComplete(Action<> action);

    bool IsPlaying() const;
    /// Stops where it is.
    void Kill();
    /// Jumps to the end and completes.
    void Complete();

    /// The frame's step.
    static void AdvanceAll();
    static void KillAll();

    struct State;

private:
    std::weak_ptr<State> _state;
};

} // namespace engine

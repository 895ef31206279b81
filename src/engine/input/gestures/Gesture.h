#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace engine {

NAMED_ENUM(GestureState, Possible = 1, Began = 2, Executing = 4, Ended = 8, EndPending = 16, Failed = 32);

/// All that recognisers see of one frame.
struct GestureFrame {
    std::span<const Touch> touches;
    float wheelNotches = 0;
    /// While the right mouse button is held: how far it moved sideways, in pixels.
    std::optional<float> rightDrag;
    Vector2 mousePosition;
};

/// Recognises one kind of gesture, once it is added to `Gestures`.
///
/// An attempt runs from a first touch to `Ended` or `Failed`; the state is then `Possible` again. A gesture that lasts
/// reports `Began`, then `Executing` at once and with every change, then `Ended`. Only one of those runs at a time,
/// unless either allows the other.
class Gesture : public SharedObject {
public:
    GestureState State() const { return _state; }
    /// Has begun and not yet ended.
    bool IsRunning() const { return _state == GestureState::Began || _state == GestureState::Executing; }

    /// The middle of the gesture's touches, in screen pixels.
    Vector2 Focus() const { return _focus; }
    Vector2 StartFocus() const { return _startFocus; }
    /// How far the focus moved in this frame.
    Vector2 Delta() const { return _delta; }
    /// Of the last moments, in pixels a second.
    Vector2 Velocity() const;

    /// Further touches are passed over.
    void SetMaximumTouches(int count) { _maximumTouches = count; }

    /// Holds back while the other makes an attempt, and fails when that one succeeds.
    void WaitForFailureOf(const Shared<Gesture>& other) { _awaited = other; }
    void AllowTogetherWith(const Shared<Gesture>& other) { _companions.emplace_back(other); }
    void AllowTogetherWithAll() { _allowsAll = true; }

    /// Drops the attempt without a word.
    void Reset();

    /// Someone listens: no listener was ever added, or one of them is a function or has an owner that still exists.
    /// One that only destroyed objects listened to is dropped by `Gestures`.
    bool IsHeard() const { return stateChanged.Empty() || stateChanged.AnyAlive(); }

    Event<Gesture&> stateChanged;

protected:
    explicit Gesture(int maximumTouches) : _maximumTouches(maximumTouches) {}

    /// Called in every frame of an attempt.
    virtual void Recognize(const GestureFrame& frame) = 0;
    /// Called in every other frame.
    virtual void FollowMouse(const GestureFrame&) {}
    virtual void OnReset() {}

    /// The followed touches, with those that end in this frame.
    std::span<const Touch> Touches() const { return _touches; }
    bool AnyTouchEnded() const;
    float SecondsSinceStart() const;
    float InchesFromStart() const;
    void SetFocus(Vector2 focus) { _focus = focus; }

    /// Begins the gesture if need be and if it may, and reports a change of it.
    void Execute();
    /// Ends a gesture that has begun; fails one that has not.
    void Finish();
    /// Reports a gesture that is over as soon as it is recognised.
    void Succeed();
    void Fail();

private:
    friend class Gestures;

    struct Sample {
        double time = 0;
        Vector2 delta;
    };

    void Advance(const GestureFrame& frame);
    void Follow(std::span<const Touch> touches);
    void MoveFocus();
    bool Allows(const Gesture& other) const;
    /// False when the gesture has to wait, or has failed by asking.
    bool TakeTurn();
    void Report(GestureState state);

    int _maximumTouches;
    Ref<Gesture> _awaited;
    std::vector<Ref<Gesture>> _companions;
    bool _allowsAll = false;

    GestureState _state = GestureState::Possible;
    bool _attempting = false;
    double _startTime = 0;
    /// The frames in which this attempt started, and in which the last one succeeded.
    std::int64_t _startFrame = 0;
    std::int64_t _successFrame = -1;
    std::vector<Touch> _touches;
    Vector2 _focus;
    Vector2 _startFocus;
    Vector2 _delta;
    std::deque<Sample> _samples;
};

} // namespace engine

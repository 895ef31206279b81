/*
 * Runs the part of an attempt that all recognisers share. Advance takes in the frame's touches,
 * updates the focus and its samples, and calls Recognize, which answers through Execute, Finish,
 * Succeed or Fail. Execute and Succeed first ask TakeTurn, which settles conflicts with other
 * gestures. Results go out through stateChanged, and a finished attempt is then reset to Possible.
 */
#include "engine/input/gestures/Gesture.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/input/gestures/Gestures.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double VelocitySeconds = 0.1;

} // namespace

Vector2 Gesture::Velocity() const
{
    if (_samples.size() < 2)
        return {};
    Vector2 distance;
    // The first sample only marks the start time, as its delta was covered before it. Deltas of 4,
    // 6 and 8 at 0, 0.05 and 0.1 seconds give 14 / 0.1 = 140 pixels a second.
    for (auto sample = _samples.begin() + 1; sample != _samples.end(); ++sample)
        distance += sample->delta;
    return distance * Divide(1.0f, static_cast<float>(_samples.back().time - _samples.front().time));
}

void Gesture::Reset()
{
    _state = GestureState::Possible;
    _attempting = false;
    _touches.clear();
    _samples.clear();
    _delta = {};
    OnReset();
}

bool Gesture::AnyTouchEnded() const
{
    return std::ranges::any_of(_touches, &Touch::IsOver);
}

float Gesture::SecondsSinceStart() const
{
    return static_cast<float>(Time::RealTime() - _startTime);
}

float Gesture::InchesFromStart() const
{
    return Gestures::PixelsToInches(Distance(_focus, _startFocus));
}

void Gesture::Execute()
{
    if (!IsRunning()) {
        if (!TakeTurn())
            return;
        Report(GestureState::Began);
    }
    // Asked again, as a listener to Began may have reset the gesture.
    if (IsRunning())
        Report(GestureState::Executing);
}

void Gesture::Finish()
{
    Report(IsRunning() ? GestureState::Ended : GestureState::Failed);
    Reset();
}

void Gesture::Succeed()
{
    if (TakeTurn()) {
        Report(GestureState::Ended);
        Reset();
    } else if (_attempting && _state != GestureState::EndPending) {
        Report(GestureState::EndPending);
    }
}

void Gesture::Fail()
{
    Report(GestureState::Failed);
    Reset();
}

void Gesture::Advance(const GestureFrame& frame)
{
    // A pending success is tried again each frame until the awaited gesture has decided; meanwhile
    // no touches are taken in.
    if (_state == GestureState::EndPending)
        Succeed();
    if (_state == GestureState::EndPending)
        return;

    Follow(frame.touches);
    if (!_attempting)
        FollowMouse(frame);
    else if (std::ranges::count(_touches, TouchPhase::Canceled, &Touch::phase) > 0)
        Fail();
    else
        Recognize(frame);
}

void Gesture::Follow(std::span<const Touch> touches)
{
    // Finished touches were kept for one frame so that Recognize could see them.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (const Touch& touch : touches) {
        const auto followed = std::ranges::find(_touches, touch.fingerId, &Touch::fingerId);
        if (followed != _touches.end())
            *followed = touch;
        else if (touch.phase == TouchPhase::Began && std::ssize(_touches) < _maximumTouches)
            _touches.push_back(touch);
    }
    // An attempt can outlive its touches, as between two taps. The focus then stays as it was, and
    // the division by their number is avoided.
    if (_touches.empty())
        return;

    MoveFocus();
    if (!_attempting) {
        _attempting = true;
        _startTime = Time::RealTime();
        _startFrame = Time::FrameCount();
        _startFocus = _focus;
    }
}

void Gesture::MoveFocus()
{
    const float share = 1.0f / _touches.size();
    _focus = {};
    _delta = {};
    for (const Touch& touch : _touches) {
        _focus += touch.position * share;
        _delta += touch.delta * share;
    }

    _samples.push_back({Time::RealTime(), _delta});
    // Drops the oldest sample only while the next one is old enough to cover the whole period; two
    // samples remain even after a long gap.
    while (_samples.size() > 2 && _samples[1].time <= Time::RealTime() - VelocitySeconds)
        _samples.pop_front();
}

bool Gesture::Allows(const Gesture& other) const
{
    return _allowsAll || std::ranges::find(_companions, &other, &Ref<Gesture>::Get) != _companions.end();
}

bool Gesture::TakeTurn()
{
    const auto blocks = [this](const Shared<Gesture>& other) {
        return other != this && other->IsRunning() && other->IsHeard() && !Allows(*other) && !other->Allows(*this);
    };
    // An awaited success counts from the frame in which this attempt started: with a start in
    // frame 100, a success in frame 100 or 120 fails it, one in frame 99 does not.
    if ((_awaited && _awaited->_successFrame >= _startFrame) || std::ranges::any_of(Gestures::All(), blocks)) {
        Fail();
        return false;
    }
    // Undecided, not failed: Execute can ask again at a later change, while Succeed turns to
    // EndPending.
    if (_awaited && _awaited->_attempting)
        return false;
    // For a lasting gesture this is the frame in which it begins, so those waiting for it need not
    // see its end.
    _successFrame = Time::FrameCount();
    return true;
}

void Gesture::Report(GestureState state)
{
    _state = state;
    Guarded(this, "stateChanged", [this] { stateChanged.Raise(*this); });
}

} // namespace engine

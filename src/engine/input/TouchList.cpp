/*
 * Keeps the current touches and the device's finger numbers in two vectors that share their
 * indices, so both grow and shrink together. A frame starts with BeginFrame, and Apply then folds
 * each finger change into it. A finished touch stays listed until the next BeginFrame, which gives
 * readers one frame to see it.
 */
#include "engine/input/TouchList.h"

#include <algorithm>

namespace engine {

bool TouchList::HasJustChanged(std::int64_t finger) const
{
    const auto index = IndexOf(finger);
    return index && (_touches[*index].phase == TouchPhase::Began || _touches[*index].IsOver());
}

void TouchList::BeginFrame()
{
    // Runs backwards, as erasing shifts the later indices, which have been visited already.
    for (auto index = std::ssize(_touches) - 1; index >= 0; --index) {
        if (_touches[index].IsOver()) {
            _touches.erase(_touches.begin() + index);
            _fingers.erase(_fingers.begin() + index);
        }
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void TouchList::Apply(const FingerChanged& change)
{
    const auto index = IndexOf(change.finger);
    if (!index) {
        if (change.action == FingerAction::Down) {
            _touches.push_back(
                {.fingerId = FreeId(), .position = change.position, .fromMouse = change.finger == MouseFinger});
            _fingers.push_back(change.finger);
        }
        return;
    }

    Touch& touch = _touches[*index];
    if (change.position != touch.position) {
        // Moves within a frame add up: x going from 10 to 13 to 18 gives a delta of 8.
        touch.delta += change.position - touch.position;
        touch.position = change.position;
        touch.phase = TouchPhase::Moved;
    }
    if (change.action == FingerAction::Up)
        touch.phase = TouchPhase::Ended;
}

void TouchList::CancelAll()
{
    for (Touch& touch : _touches) {
        if (!touch.IsOver())
            touch.phase = TouchPhase::Canceled;
    }
}

std::optional<std::size_t> TouchList::IndexOf(std::int64_t finger) const
{
    const auto found = std::ranges::find(_fingers, finger);
    if (found == _fingers.end())
        return std::nullopt;
    return found - _fingers.begin();
}

int TouchList::FreeId() const
{
    // With 0 and 2 taken, the result is 1.
    int id = 0;
    while (std::ranges::find(_touches, id, &Touch::fingerId) != _touches.end())
        ++id;
    return id;
}

} // namespace engine

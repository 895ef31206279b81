#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Turns what fingers do into the touches of each frame.
class TouchList {
public:
    /// The finger that the left mouse button stands for.
    static constexpr std::int64_t MouseFinger = INT64_MIN;

    std::span<const Touch> Touches() const { return _touches; }
    bool IsFirst(std::int64_t finger) const { return !_fingers.empty() && _fingers.front() == finger; }
    /// Whether the finger came down or was lifted in this frame.
    bool HasJustChanged(std::int64_t finger) const;

    void BeginFrame();
    void Apply(const FingerChanged& change);
    void CancelAll();

private:
    std::optional<std::size_t> IndexOf(std::int64_t finger) const;
    int FreeId() const;

    std::vector<Touch> _touches;
    /// The device's number for each touch.
    std::vector<std::int64_t> _fingers;
};

} // namespace engine

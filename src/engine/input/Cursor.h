#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

/// Without pixels, it is the system's arrow.
struct CursorShape {
    Vector2Int size;
    /// Red, green, blue and alpha, from the top row down.
    std::vector<std::uint8_t> pixels;
    /// From the top left.
    Vector2Int hotSpot;
};

/// The mouse pointer's look and freedom.
class Cursor {
public:
    static bool Visible();
    static void SetVisible(bool visible);
    static CursorLockMode LockMode();
    static void SetLockMode(CursorLockMode mode);
    static const CursorShape& Shape();
    static void SetShape(CursorShape shape);

    static void Reset();
};

} // namespace engine

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {

class Texture;

enum class CursorLockMode { None, Locked, Confined };

/// Without a texture, it is the system's arrow.
struct CursorShape {
    Shared<Texture> texture;
    /// In pixels from the top left.
    Vector2 hotSpot;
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

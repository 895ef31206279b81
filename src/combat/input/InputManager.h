#pragma once

#include "engine/core/Enum.h"

namespace Zelk {

NAMED_ENUM(InputType, KeyMouse, Xbox, PS4, Steam, PS4_BT);

/// The input bindings and the kind of device that plays.
class InputManager {
public:
    static InputType inputType;

    static void Init();
    static void SetInputType(InputType type);
};

} // namespace Zelk

#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/KeyCode.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Zelk {

/// One model of gamepad: which key code each of its buttons sends and how its axes read.
class GamepadLayout : public engine::Asset {
public:
    static void Describe(engine::Type<GamepadLayout>& type);

    /// By gamepad button, beginning with `A`.
    std::vector<engine::KeyCode> actionKeyCode;
    /// By gamepad axis: the name the input layer reads it by.
    std::vector<std::string> axisName;
    /// By gamepad axis: the range it reports (min, max) and the range the game wants it in.
    std::vector<Vector2> axisRangeIn;
    std::vector<Vector2> axisRangeOut;
};

} // namespace Zelk

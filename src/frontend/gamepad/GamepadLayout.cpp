#include "frontend/gamepad/GamepadLayout.h"

#include "engine/core/Type.h"

namespace Zelk {

void GamepadLayout::Describe(engine::Type<GamepadLayout>& type)
{
    type.Field("actionKeyCode", &GamepadLayout::actionKeyCode)
        .Field("axisName", &GamepadLayout::axisName)
        .Field("axisRangeIn", &GamepadLayout::axisRangeIn)
        .Field("axisRangeOut", &GamepadLayout::axisRangeOut);
}

} // namespace Zelk

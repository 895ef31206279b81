#include "frontend/FrontendModule.h"

#include "engine/core/Type.h"
#include "frontend/device/DeviceMetrics.h"
#include "frontend/menu/MainMenu.h"

namespace Zelk {

void RegisterFrontendClasses()
{
    engine::Types::Register<MainMenu>();
}

void ResetFrontend()
{
    DeviceMetrics::Reset();
}

} // namespace Zelk

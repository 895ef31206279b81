#include "frontend/FrontendModule.h"

#include "frontend/device/DeviceMetrics.h"

namespace Zelk {

void RegisterFrontendClasses() {}

void ResetFrontend()
{
    DeviceMetrics::Reset();
}

} // namespace Zelk

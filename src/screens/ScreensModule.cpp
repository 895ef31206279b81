#include "screens/ScreensModule.h"

#include "engine/core/Type.h"

namespace Zelk {

void RegisterScreensClasses() {}

} // namespace Zelk

#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

void RegisterScreensClasses()
{
    engine::Types::Register<DialogHUD>();
}

} // namespace Zelk

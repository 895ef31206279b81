#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/character/StatInfoHUD.h"

namespace Zelk {

void RegisterScreensClasses()
{
    engine::Types::Register<DialogHUD, StatInfoHUD>();
}

} // namespace Zelk

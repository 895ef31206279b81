#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/dialog/GameLog.h"

namespace Zelk {

void RegisterScreensClasses()
{
    engine::Types::Register<GameLog>();
}

} // namespace Zelk

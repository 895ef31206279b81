#include "game/GameModule.h"

#include "engine/core/Type.h"
#include "game/Game.h"

namespace Zelk {

void RegisterGameCoreClasses()
{
    engine::Types::Register<Game>();
}

void ResetGameCore() {}

} // namespace Zelk

#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/dialog/GameLog.h"
#include "screens/dialog/MemoHUD.h"
#include "screens/effects/EffectIconView.h"

namespace Zelk {

void RegisterScreensClasses()
{
    engine::Types::Register<DialogHUD, StatInfoHUD, GameLog>();
    // A character's status-effect icons.
    engine::Types::Register<EffectIconView>();
    // The reader of notes.
    engine::Types::Register<MemoHUD>();
}

} // namespace Zelk

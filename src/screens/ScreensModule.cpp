#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/character/AvaHUD.h"
#include "screens/character/AvaNameHUD.h"
#include "screens/character/NPCCharacterPanel.h"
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
    // The other party beside a trade.
    engine::Types::Register<NPCCharacterPanel>();
    // The reader of notes.
    engine::Types::Register<MemoHUD>();
    // The portrait and the name of the character that the team screens show.
    engine::Types::Register<AvaHUD, AvaNameHUD>();
}

} // namespace Zelk

#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/character/NPCCharacterPanel.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/dialog/GameLog.h"
#include "screens/dialog/MemoHUD.h"
#include "screens/effects/CharacterEffectsView.h"
#include "screens/effects/EffectIconView.h"
#include "screens/effects/EffectInfoView.h"
#include "screens/effects/EffectsIconsHUD.h"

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
    // The status rows of the touch layout and the status bar of the desktop layout.
    engine::Types::Register<CharacterEffectsView, EffectInfoView, EffectsIconsHUD>();
}

} // namespace Zelk

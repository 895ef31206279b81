#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "screens/character/CharStatsHUD.h"
#include "screens/character/LevelUpHUD.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/character/StatRows.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/dialog/GameLog.h"
#include "screens/dialog/MemoHUD.h"
#include "screens/effects/EffectIconView.h"
#include "screens/panels/CharacterPanel.h"
#include "screens/panels/CharacterStatModel.h"
#include "screens/panels/CharacterViews.h"
#include "screens/panels/NPCCharacterPanel.h"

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
    // The character panels.
    engine::Types::Register<CharacterPanel, CharacterInfoHUD, CharacterStatModel, CharacterHealthView,
                            CharacterHungerView, CharacterToxicView, CharacterPointsView, CharInfoView,
                            CharacterSimpleStatView, CharacterNameView, CharacterIconView, CharacterItemCountView,
                            CharacterSelectButton, CharacterStatsView>();
    // The character sheet and the level-up notice.
    engine::Types::Register<CharStatsHUD, StatValueHUD, SkillValueHUD, StatFreePointsHUD, SkillFreePointsHUD, StatClick,
                            StatHintModifierSource, LevelUpHUD, LevelUpWatcher>();
}

} // namespace Zelk

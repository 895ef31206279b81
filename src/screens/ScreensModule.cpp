#include "screens/ScreensModule.h"

#include "engine/core/Type.h"
#include "game/worldmap/MiniMapProto.h"
#include "screens/character/AvaHUD.h"
#include "screens/character/AvaNameHUD.h"
#include "screens/character/CharStatsHUD.h"
#include "screens/character/LevelUpHUD.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/character/StatRows.h"
#include "screens/character/StatisticsHUD.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/dialog/GameLog.h"
#include "screens/dialog/MemoHUD.h"
#include "screens/effects/CharacterEffectsView.h"
#include "screens/effects/EffectIconView.h"
#include "screens/effects/EffectInfoView.h"
#include "screens/effects/EffectsIconsHUD.h"
#include "screens/levelup/CharacterUpgradeableStatView.h"
#include "screens/levelup/LevelUpPanel.h"
#include "screens/levelup/PdaUpgradeChanges.h"
#include "screens/minimap/MiniMapHUD.h"
#include "screens/minimap/MinimapNavigate.h"
#include "screens/panels/CharacterPanel.h"
#include "screens/panels/CharacterStatModel.h"
#include "screens/panels/CharacterViews.h"
#include "screens/panels/NPCCharacterPanel.h"
#include "screens/pda/DateViews.h"
#include "screens/pda/PdaAlarmView.h"
#include "screens/pda/PdaHUD.h"
#include "screens/pda/PdaStatisticView.h"
#include "screens/pda/QuestViews.h"
#include "screens/perks/CreationPerkView.h"
#include "screens/perks/PerkHUD.h"
#include "screens/specs/PerkViews.h"
#include "screens/specs/SpecScreenHUD.h"
#include "screens/specs/SpecTreeHUD.h"
#include "screens/specs/SpecTreeView.h"
#include "screens/worldmap/MapFogOfWarView.h"
#include "screens/worldmap/MapNavigation.h"
#include "screens/worldmap/MapPlayerView.h"
#include "screens/worldmap/MapView.h"
#include "screens/worldmap/PobedaView.h"
#include "screens/worldmap/WorldMapFogOfWar.h"
#include "screens/worldmap/WorldMapView.h"
#include "screens/worldmap/WorldMapZones.h"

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
    // The status rows of the touch layout and the status bar of the desktop layout.
    engine::Types::Register<CharacterEffectsView, EffectInfoView, EffectsIconsHUD>();
    // The character panels.
    engine::Types::Register<CharacterPanel, CharacterInfoHUD, CharacterStatModel, CharacterHealthView,
                            CharacterHungerView, CharacterToxicView, CharacterPointsView, CharInfoView,
                            CharacterSimpleStatView, CharacterNameView, CharacterIconView, CharacterItemCountView,
                            CharacterSelectButton, CharacterStatsView>();
    // The character sheet and the level-up notice.
    engine::Types::Register<CharStatsHUD, StatValueHUD, SkillValueHUD, StatFreePointsHUD, SkillFreePointsHUD, StatClick,
                            StatHintModifierSource, LevelUpHUD, LevelUpWatcher>();
    // The specialization trees: the phone's perks screen and the desktop sheet's tree window.
    engine::Types::Register<SpecTreeView, PerkModel, PerkView, PerksTreeView, PerkInfoView, SpecView, SpecsView,
                            SpecLevelView, SpecPointsView, SpecScreenHUD>();
    engine::Types::Register<SpecTreeHUD, SpecHUD, SpecItemConsoleSelector, SpecFreePointsHUD, SpecLevelFreePointsHUD>();
    // Spending points on a stat line, kept pending until applied.
    engine::Types::Register<CharacterStatModel, PdaUpgradeChanges, CharacterUpgradeableStatView, LevelUpPanel>();
    // The traits of a character being made, and the perk rows.
    engine::Types::Register<CreationPerkView, DestinctionView, PerksDisabler, PerkHUD, PerkFreePointsHUD>();
    // The map panel of the touch layout, and the level maps' places.
    engine::Types::Register<MapView, MapPlaceView, MapPlayerView, MapNavigation, MapFogOfWarView>();
    // The minimap of the PDA's map page.
    engine::Types::Register<MiniMapHUD, MiniMapLocationHUD, MapNameHUD, MinimapNavigate>();
    // The device's rest page, calendar and clock, and the statistics of the device and of the character sheet.
    engine::Types::Register<PdaAlarmView, PdaAlarmCharacterView, PdaDateView, ClockDateHUD, PdaStatisticView>();
    engine::Types::Register<StatisticsHUD, StatisticBaseHUD, StatisticGeneralHUD, StatisticKillsHUD>();
    // The journal of the touch layout.
    engine::Types::Register<QuestsView, QuestGroupView, QuestView>();
    // The device of the desktop layout.
    engine::Types::Register<PdaHUD>();
    // The world map's travel screen and the car's panel.
    engine::Types::Register<WorldMapView, WorldMapZone, WorldMapCityZone, WorldMapFogOfWar, WorldMapMarker,
                            RemovePathPointOnWorldMap>();
    engine::Types::Register<PobedaView, PobedaScalerPhone, VehicleFuelLabel>();
}

void ResetScreens()
{
    WorldMapView::ResetProcessState();
}

} // namespace Zelk

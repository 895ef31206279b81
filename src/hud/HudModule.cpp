/*
 * Makes the HUD's component classes known to the engine's type registry and resets the HUD state
 * that is kept by classes rather than by objects. The registration is one long list split by
 * screen and purpose, with no condition in it. The calls name only the classes; which fields and
 * operations the data can reach is told by a class itself, as in BarterHUD::Describe.
 */
#include "hud/HudModule.h"

#include "engine/core/Type.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/BlurActivator.h"
#include "hud/hub/GameCanvasEnabler.h"
#include "hud/hub/HideCanvas.h"
#include "hud/hub/OverlayCanvasDisabler.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/SceneObjectStateCallback.h"
#include "hud/hub/SceneObjectsOnGameStateDisabler.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/inventory/SlotWidgets.h"
#include "hud/inventory/craft/CraftWidgets.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/BackpackScroll.h"
#include "hud/items/BombTimerHUD.h"
#include "hud/items/GroundToggles.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemInfoHUD.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/items/MobileInventoryItemHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/MsgBoxHUD.h"
#include "hud/items/PinMenuHUD.h"
#include "hud/items/PocketHUD.h"
#include "hud/items/SlotInfoPanels.h"
#include "hud/items/SortButtons.h"
#include "hud/overlays/AimMenuHUD.h"
#include "hud/overlays/BoardHUD.h"
#include "hud/overlays/BoardScalerPhone.h"
#include "hud/overlays/BundleHUD.h"
#include "hud/overlays/CanUseTurnEnd.h"
#include "hud/overlays/CentralPanelHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/overlays/ContextText.h"
#include "hud/overlays/GeigerMobile.h"
#include "hud/overlays/HighlightedView.h"
#include "hud/overlays/Hints.h"
#include "hud/overlays/MovePointHUD.h"
#include "hud/overlays/RadiationGauges.h"
#include "hud/overlays/SnapToPlayerHUD.h"
#include "hud/overlays/SpeedArrowHUD.h"
#include "hud/overlays/StatusHUD.h"
#include "hud/overlays/StatusItem.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "hud/overlays/TargetInfoPool.h"
#include "hud/overlays/TeamMatesModel.h"
#include "hud/overlays/TeamMatesView.h"
#include "hud/overlays/TeammateTabHUD.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "hud/overlays/TurnSkipHUD.h"
#include "hud/overlays/TutorialHintHUD.h"
#include "hud/overlays/WhoopHUD.h"
#include "hud/overlays/WhoopText.h"
#include "hud/uikit/ConsoleCursorHUD.h"
#include "hud/uikit/EmptyListNote.h"
#include "hud/uikit/LocText.h"
#include "hud/uikit/MenuButtons.h"
#include "hud/uikit/PanelOnClickHandler.h"
#include "hud/uikit/ScrollableButtonDragFixer.h"
#include "hud/uikit/SlidingPanelHUD.h"
#include "hud/uikit/SmallBehaviours.h"
#include "hud/uikit/SmallWidgets.h"
#include "hud/uikit/TabView.h"
#include "hud/uikit/UIControls.h"
#include "hud/uikit/UIHelper.h"
#include "hud/uikit/UIScale.h"

namespace Zelk {

// The lists are kept by hand. A new component has to be added here together with its header above;
// a class left out still compiles, and nothing in this function notices that it is absent.
void RegisterHudClasses()
{
    // The hub and its canvases.
    engine::Types::Register<PlayerHUD, UI::Utils::CanvasesSwitcher, UI::Utils::GameCanvasEnabler, OverlayCanvasDisabler,
                            HideCanvas, SceneObjectStateCallback, SceneObjectsOnGameStateDisabler, UI::BlurActivator>();
    // The screens of trade and loot.
    engine::Types::Register<BarterHUD>();
    // The older loot screen, and the item lists that it shows.
    engine::Types::Register<PocketHUD>();
    // What floats over the world and the panels of the game screen.
    engine::Types::Register<ContextMenuHUD, ContextText, ShowContextText, AimMenuHUD, AimItemBtnHUD, MovePointHUD,
                            HighlightedView, HighlightedObjectView, HighlightToggle, TargetInfoHUD, TargetInfoPool,
                            WhoopHUD, WhoopText, BoardHUD, TurnSkipHUD, StatusHUD, GeigerMobile>();
    // Hints, and the starting-bundle buttons of a new game.
    engine::Types::Register<TutorialHintHUD, HintBubble, HintHUD, HintScalerPhone, BundleHUD>();
    // The board and what lives beside it.
    engine::Types::Register<CentralPanelHUD, SnapToPlayerHUD, BoardScalerPhone, CanUseButtonScript, CanUseTurnEnd>();
    // The split into calls is for the reader: one call takes any number of classes, from one, as
    // here, to the seventeen of the game screen above.
    engine::Types::Register<StatusItem>();
    // The gauges of radiation and speed.
    engine::Types::Register<RadArrowHUD, RadProgressHUD, SpeedArrowHUD>();
    // The party.
    engine::Types::Register<TeamMatesModel, TeamMatesView, TeammateTabHUD, TeammateTabsBaseHUD, TeammateTabsHUD,
                            TeammateTabsPhoneHUD, InventoryDropZone>();
    // The kit that every screen is built from.
    engine::Types::Register<LocText, SlidingPanelHUD, ConsoleCursorHUD, PanelOnClickHandler>();
    engine::Types::Register<UIBtnHUD, UIButtonEx, UIButtonSoundHUD, UIMenuSoundHUD, UIToggleHUD, UISliderHUD,
                            UIScrollbarHUD, UIDropListHUD, UMenuBtnHUD, MenuItemBtnHUD>();
    // Classes from the nested UI namespaces are written with that prefix, since this function
    // stands directly in Zelk. The same holds for the toggle group helpers below and for the
    // canvas classes at the top.
    engine::Types::Register<ScaleHUD, CanvasScalerPhone, UI::Utils::SafeAreaFitter>();
    // Several of these, such as NotifyHUD and TextHolder, have no header of their own name among
    // the includes; they come with a header that gathers a number of small classes.
    engine::Types::Register<ButtonSwitcher, HoldButton, ButtonHoldScript, LongPressButtonExtend, ButtonClickHandler,
                            MenuBackgroundOnClickHandler, MenuToggleTextColorChange, ToggleGroupInitializer,
                            UI::Utils::ToggleGroupFirstActivator, UI::Utils::ToggleGroupResetter, UIScrollDispatcher,
                            NotifyHUD, TextHolder, UIRotate, EmptyListNote>();
    engine::Types::Register<EditBoxHUD, FreezeStateButton, FreezeStateToggle, FuelArrowHUD, InputScalerPhone,
                            CloseWithPopupCheck>();
    // Item panels.
    engine::Types::Register<MsgBoxHUD, ItemMenuHUD>();
    // The inventory screen's craft page.
    engine::Types::Register<IngredientView, CraftInfoHUD, CraftInfoView, CraftItemBtnHUD>();
    // The item lists and their cells.
    engine::Types::Register<BackpackScroll>();
    // The small dialogs of items: the count, the code of a lock, the fuse of a charge.
    engine::Types::Register<MoveItemHUD, PinMenuHUD, BombTimerHUD>();
    // The inventory screen.
    engine::Types::Register<InventoryHUD, BackpackHUD>();
    // Item cells and what shows beside them.
    engine::Types::Register<InventorySlot, ItemInfoHUD, SlotInfoPanel, ShowSlotInfoPanel, SlotInfoPanelPhone,
                            UI::Utils::ScrollableButtonDragFixer>();
    engine::Types::Register<InventoryButton, ActiveSlotHUD, WeightView, FilterToggle, MobileInventoryItemHUD>();
    // Phone variants are registered beside their plain counterparts without a test of the
    // platform, as with GroundToggle and GroundTogglePhone here or SlotInfoPanel and
    // SlotInfoPanelPhone above. Both are therefore known wherever this function runs, and the
    // choice between them is made elsewhere.
    engine::Types::Register<GroundToggle, GroundTogglePhone, SortButton, SortButtonCraft, UI::TabView>();
}

// Calls class-level resets, so it needs no HUD object at hand. State of this kind does not go away
// when the HUD's objects are destroyed, and would otherwise carry over to the next HUD.
void ResetHud()
{
    UI::Utils::UIHelper::Reset();
    UIScaleMultiplier::Reset();
    // Turns the selection back from a team mate to the player; BarterHUD makes the same call when
    // a team mate cannot carry an item.
    CharacterSelectorHUD::Reset();
}

} // namespace Zelk

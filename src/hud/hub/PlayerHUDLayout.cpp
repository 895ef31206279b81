/*
 * Registers the members of PlayerHUD and its nested types with the engine's type descriptions,
 * binding a text name to each member pointer. The small structs list their own contents, Sounds
 * lists the sound sets as single entries, and PlayerHUD in turn lists m_Sounds as one entry among
 * its own fields. PlayerHUD also registers the methods that can be reached by name. The compiler
 * checks the pointers but not the texts, so renaming a member leaves its registered name as it was
 * until someone changes the string too.
 */
#include "combat/effects/Blood.h"
#include "combat/effects/ScreenEffects.h"
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/CellRenderer.h"
#include "combat/overlays/LineMeshes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/text/Label.h"
#include "game/ui/InfoMessage.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BombTimerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemInfoHUD.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/MsgBoxHUD.h"
#include "hud/items/PinMenuHUD.h"
#include "hud/items/PocketHUD.h"
#include "hud/overlays/AimMenuHUD.h"
#include "hud/overlays/BoardHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/overlays/GeigerMobile.h"
#include "hud/overlays/MovePointHUD.h"
#include "hud/overlays/StatusHUD.h"
#include "hud/overlays/TargetInfoPool.h"
#include "hud/overlays/TurnSkipHUD.h"
#include "hud/overlays/WhoopHUD.h"
#include "hud/uikit/ConsoleCursorHUD.h"
#include "screens/character/CharStatsHUD.h"
#include "screens/character/LevelUpHUD.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/dialog/GameLog.h"
#include "screens/dialog/MemoHUD.h"
#include "screens/pda/PdaHUD.h"

namespace Zelk {

// A nested type describes itself because the table of PlayerHUD names only the member that holds
// it. A field added to the struct has to be added here as well, or the description does not know
// it.
void PlayerHUD::ActionCursor::Describe(engine::Type<ActionCursor>& type)
{
    // Each Field call returns something that takes the next one, so a list is a single statement.
    // When adding an entry at the end, move the semicolon along with it.
    type.Field("texture", &ActionCursor::texture).Field("hotSpot", &ActionCursor::hotSpot);
}

void PlayerHUD::ButtonSound::Describe(engine::Type<ButtonSound>& type)
{
    // These names keep the m_ prefix of their members, unlike those of the toggle, drop list,
    // slider and scrollbar sets. The text has to be used exactly as written here, prefix included.
    type.Field("m_AudioDown", &ButtonSound::m_AudioDown)
        .Field("m_AudioUp", &ButtonSound::m_AudioUp)
        .Field("m_AudioSelection", &ButtonSound::m_AudioSelection);
}

void PlayerHUD::ToggleSound::Describe(engine::Type<ToggleSound>& type)
{
    // The two states have separate entries, so either sound can be set without the other.
    type.Field("off", &ToggleSound::off).Field("on", &ToggleSound::on);
}

void PlayerHUD::DropListSound::Describe(engine::Type<DropListSound>& type)
{
    // The names show, confirm and select count only within this type.
    type.Field("show", &DropListSound::show)
        .Field("confirm", &DropListSound::confirm)
        .Field("select", &DropListSound::select);
}

// Registers select just as DropListSound does. The two do not clash, because each type is
// described through its own Type object.
void PlayerHUD::SliderSound::Describe(engine::Type<SliderSound>& type)
{
    type.Field("change", &SliderSound::change).Field("select", &SliderSound::select);
}

// The smallest of the sets, with one entry. A sound for selecting, as sliders have, would need
// both a member and a line here.
void PlayerHUD::ScrollbarSound::Describe(engine::Type<ScrollbarSound>& type)
{
    type.Field("change", &ScrollbarSound::change);
}

// Mixes single sounds with whole sets. m_Buttons, droplists, sliders, toggles and scrollbars take
// one line each, and their contents are described by the functions above.
void PlayerHUD::Sounds::Describe(engine::Type<Sounds>& type)
{
    // The texts follow the members letter for letter, with or without the m_ prefix. Spelling is
    // part of the name: tradeSucces is registered with one s at the end, so changing that string
    // gives the field a different name for whoever looks it up.
    type.Field("m_Battle", &Sounds::m_Battle)
        .Field("m_BattleMushrooms", &Sounds::m_BattleMushrooms)
        .Field("mushrooms", &Sounds::mushrooms)
        .Field("m_BattleBegin", &Sounds::m_BattleBegin)
        .Field("m_BattleEnd", &Sounds::m_BattleEnd)
        .Field("m_BattleTurnBegin", &Sounds::m_BattleTurnBegin)
        .Field("m_BattleTurnEnd", &Sounds::m_BattleTurnEnd)
        .Field("m_Locked", &Sounds::m_Locked)
        .Field("m_LockpickDone", &Sounds::m_LockpickDone)
        .Field("m_LockpickFail", &Sounds::m_LockpickFail)
        .Field("changeClothes", &Sounds::changeClothes)
        .Field("m_PickItem", &Sounds::m_PickItem)
        .Field("m_PutItem", &Sounds::m_PutItem)
        .Field("m_Buttons", &Sounds::m_Buttons)
        .Field("droplists", &Sounds::droplists)
        .Field("sliders", &Sounds::sliders)
        .Field("toggles", &Sounds::toggles)
        .Field("scrollbars", &Sounds::scrollbars)
        .Field("m_LogMessage", &Sounds::m_LogMessage)
        .Field("m_LevelUp", &Sounds::m_LevelUp)
        .Field("inventoryUpdated", &Sounds::inventoryUpdated)
        .Field("takeItem", &Sounds::takeItem)
        .Field("dropItem", &Sounds::dropItem)
        .Field("addItem", &Sounds::addItem)
        .Field("removeItem", &Sounds::removeItem)
        .Field("dialogOpen", &Sounds::dialogOpen)
        .Field("dialogClick", &Sounds::dialogClick)
        .Field("dialogClose", &Sounds::dialogClose)
        .Field("tradeSucces", &Sounds::tradeSucces)
        .Field("tradeFail", &Sounds::tradeFail)
        .Field("weaponUnload", &Sounds::weaponUnload)
        .Field("bodyLoot", &Sounds::bodyLoot)
        .Field("bodyPocket", &Sounds::bodyPocket);
}

// NOLINTNEXTLINE(readability-function-size): the list of the HUD's fields and operations, one a line
void PlayerHUD::Describe(engine::Type<PlayerHUD>& type)
{
    // Five names differ from their members: Inventory, Log, Dialog, Barter and ContextMenu stand
    // for _inventory, _log, _dialog, _barter and _contextMenu. The others match exactly,
    // underscores included. _menuSlidingPanel and _highlightSlot are not in the list, so this
    // description does not expose them. The item and menu code tests itemInfo, itemMenu,
    // _dragSlot, _inputBlocker, _barter and m_MsgBox before use, so leaving one of them unset
    // switches off that part of the HUD, or in the case of m_MsgBox its question, rather than
    // breaking the rest.
    type.Field("AudioMixer", &PlayerHUD::AudioMixer)
        .Field("m_Canvas", &PlayerHUD::m_Canvas)
        .Field("MovesCells", &PlayerHUD::MovesCells)
        .Field("Inventory", &PlayerHUD::_inventory)
        .Field("Board", &PlayerHUD::Board)
        .Field("_mainBar", &PlayerHUD::_mainBar)
        .Field("Log", &PlayerHUD::_log)
        .Field("m_AudioSource", &PlayerHUD::m_AudioSource)
        .Field("_battleMusic", &PlayerHUD::_battleMusic)
        .Field("_musicOverride", &PlayerHUD::_musicOverride)
        .Field("_bth", &PlayerHUD::_bth)
        .Field("_bthZh", &PlayerHUD::_bthZh)
        .Field("_fPSText", &PlayerHUD::_fPSText)
        .Field("_highlightBtn", &PlayerHUD::_highlightBtn)
        .Field("m_Menu", &PlayerHUD::m_Menu)
        .Field("m_MenuButtons", &PlayerHUD::m_MenuButtons)
        .Field("m_MenuSaveSlots", &PlayerHUD::m_MenuSaveSlots)
        .Field("_damageRadius", &PlayerHUD::_damageRadius)
        .Field("_trajectory", &PlayerHUD::_trajectory)
        .Field("_boxSprite", &PlayerHUD::_boxSprite)
        .Field("_scanEffect", &PlayerHUD::_scanEffect)
        .Field("_dragSlot", &PlayerHUD::_dragSlot)
        .Field("_inputBlocker", &PlayerHUD::_inputBlocker)
        .Field("_targetInfoPool", &PlayerHUD::_targetInfoPool)
        .Field("OutlineMaterial", &PlayerHUD::OutlineMaterial)
        .Field("StencilWriteMaterial", &PlayerHUD::StencilWriteMaterial)
        .Field("HighlightMaterial", &PlayerHUD::HighlightMaterial)
        .Field("ZWritePassMaterial", &PlayerHUD::ZWritePassMaterial)
        .Field("Pda", &PlayerHUD::Pda)
        .Field("Dialog", &PlayerHUD::_dialog)
        .Field("Pocket", &PlayerHUD::Pocket)
        .Field("Barter", &PlayerHUD::_barter)
        .Field("ContextMenu", &PlayerHUD::_contextMenu)
        .Field("highlightedMovePoint", &PlayerHUD::highlightedMovePoint)
        .Field("approvedMovePoint", &PlayerHUD::approvedMovePoint)
        .Field("cellMarker", &PlayerHUD::cellMarker)
        .Field("moveItem", &PlayerHUD::moveItem)
        .Field("pinMenu", &PlayerHUD::pinMenu)
        .Field("m_BombTimer", &PlayerHUD::m_BombTimer)
        .Field("itemMenu", &PlayerHUD::itemMenu)
        .Field("itemInfo", &PlayerHUD::itemInfo)
        .Field("aimMenu", &PlayerHUD::aimMenu)
        .Field("m_Whoop", &PlayerHUD::m_Whoop)
        .Field("m_CharStats", &PlayerHUD::m_CharStats)
        .Field("m_TurnSkip", &PlayerHUD::m_TurnSkip)
        .Field("m_LevelUp", &PlayerHUD::m_LevelUp)
        .Field("m_MsgBox", &PlayerHUD::m_MsgBox)
        .Field("JoystickInput", &PlayerHUD::JoystickInput)
        .Field("m_LoadingSplash", &PlayerHUD::m_LoadingSplash)
        .Field("m_LoadingSplashPicture", &PlayerHUD::m_LoadingSplashPicture)
        .Field("m_LoadingSplashText", &PlayerHUD::m_LoadingSplashText)
        .Field("m_LoadingSplashCenterText", &PlayerHUD::m_LoadingSplashCenterText)
        .Field("m_Memo", &PlayerHUD::m_Memo)
        .Field("_quests", &PlayerHUD::_quests)
        .Field("_highlightLoot", &PlayerHUD::_highlightLoot)
        .Field("_status", &PlayerHUD::_status)
        .Field("_geiger", &PlayerHUD::_geiger)
        .Field("_infoMessage", &PlayerHUD::_infoMessage)
        .Field("_playerPathVisuzalizer", &PlayerHUD::_playerPathVisuzalizer)
        .Field("_blurImage", &PlayerHUD::_blurImage)
        .Field("_whoopCanvas", &PlayerHUD::_whoopCanvas)
        .Field("_canvasesSwitcher", &PlayerHUD::_canvasesSwitcher)
        .Field("_overlayCanvas", &PlayerHUD::_overlayCanvas)
        .Field("_canvasGroup", &PlayerHUD::_canvasGroup)
        .Field("_consoleButton", &PlayerHUD::_consoleButton)
        .Field("_onPDADeactivator", &PlayerHUD::_onPDADeactivator)
        .Field("m_consoleCursor", &PlayerHUD::m_consoleCursor)
        .Field("m_Sounds", &PlayerHUD::m_Sounds)
        .Field("actionCursors", &PlayerHUD::actionCursors);
    // Operations are methods bound by name, so renaming a method here does not rename the
    // operation. Their signatures vary: ShowMenu and CloseMenu take nothing, while SaveGame and
    // LoadGame take a slot number. A caller by name knows nothing of the HUD's state, which is why
    // ShowMenu, ShowInventory and CloseMenu test for themselves whether they may act. OnMenuClosed
    // and ExitToMainMenu are not listed; the menu code passes them as callbacks through their
    // member pointers and needs no name for them.
    type.Operation("ShowMenu", &PlayerHUD::ShowMenu)
        .Operation("ShowInventory", &PlayerHUD::ShowInventory)
        .Operation("CloseMenu", &PlayerHUD::CloseMenu)
        .Operation("BackMenu", &PlayerHUD::BackMenu)
        .Operation("SaveGame", &PlayerHUD::SaveGame)
        .Operation("LoadGame", &PlayerHUD::LoadGame)
        .Operation("NewGame", &PlayerHUD::NewGame)
        .Operation("ToMainMenu", &PlayerHUD::ToMainMenu)
        .Operation("ShowPlayerMenu", &PlayerHUD::ShowPlayerMenu)
        .Operation("HidePlayerMenu", &PlayerHUD::HidePlayerMenu)
        .Operation("ShowConsole", &PlayerHUD::ShowConsole)
        .Operation("SetHighlightLoot", &PlayerHUD::SetHighlightLoot)
        .Operation("OnWeaponClick", &PlayerHUD::OnWeaponClick)
        .Operation("SwitchManualTarget", &PlayerHUD::SwitchManualTarget)
        .Operation("ReloadWeapon", &PlayerHUD::ReloadWeapon)
        .Operation("SkipTurn", &PlayerHUD::SkipTurn)
        .Operation("DeactivatePDA", &PlayerHUD::DeactivatePDA)
        .Operation("DeactivateQuests", &PlayerHUD::DeactivateQuests);
}

} // namespace Zelk

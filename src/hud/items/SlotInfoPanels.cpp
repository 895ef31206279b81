/*
 * Opens and closes the item info popup of the world HUD for one inventory cell. The press and
 * release handlers of three components end in the same two helpers, which look the HUD up anew on
 * each call and do nothing while there is none. The components differ in the offset and duration
 * they pass and in whether they also narrow the info view.
 */
#include "hud/items/SlotInfoPanels.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemInfoHUD.h"

namespace Zelk {

namespace {

constexpr float NarrowOffsetX = -10;

// A duration of 0 comes from the panels that close the popup themselves on release; the phone
// variant passes its own number of seconds.
void ShowSlotInfo(const Ref<InventorySlot>& slot, float offsetX, float duration)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->ShowItemSlotInfo(slot, offsetX, 0, duration);
}

void HideSlotInfo()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->HideItemSlotInfo();
}

} // namespace

void SlotInfoPanel::Describe(engine::Type<SlotInfoPanel>& type)
{
    type.Field("_inventorySlot", &SlotInfoPanel::_inventorySlot).Field("_itemInfo", &SlotInfoPanel::_itemInfo);
}

void SlotInfoPanel::OnPointerDown(engine::PointerEventData&)
{
    changeWidth = true;
    ShowSlotInfo(_inventorySlot, NarrowOffsetX, 0);
    if (_itemInfo)
        _itemInfo->ChangeWidth(true);
}

// Undoes both steps of the press, so the info view does not stay narrow for the next cell.
void SlotInfoPanel::OnPointerUp(engine::PointerEventData&)
{
    changeWidth = false;
    HideSlotInfo();
    if (_itemInfo)
        _itemInfo->ChangeWidth(false);
}

void ShowSlotInfoPanel::Describe(engine::Type<ShowSlotInfoPanel>& type)
{
    type.Field("_inventorySlot", &ShowSlotInfoPanel::_inventorySlot).Field("_itemInfo", &ShowSlotInfoPanel::_itemInfo);
}

void ShowSlotInfoPanel::OnPointerDown(engine::PointerEventData&)
{
    ShowSlotInfo(_inventorySlot, 0, 0);
}

void ShowSlotInfoPanel::OnPointerUp(engine::PointerEventData&)
{
    HideSlotInfo();
}

void SlotInfoPanelPhone::Describe(engine::Type<SlotInfoPanelPhone>& type)
{
    type.Field("_inventorySlot", &SlotInfoPanelPhone::_inventorySlot)
        .Field("_itemInfo", &SlotInfoPanelPhone::_itemInfo)
        .Operation("ShowInfo", &SlotInfoPanelPhone::ShowInfo)
        .Operation("HideInfo", &SlotInfoPanelPhone::HideInfo);
}

void SlotInfoPanelPhone::ShowInfo()
{
    changeWidth = true;
    ShowSlotInfo(_inventorySlot, 0, ShowSeconds);
}

void SlotInfoPanelPhone::HideInfo()
{
    HideSlotInfo();
}

} // namespace Zelk

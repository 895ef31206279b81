/*
 * Fills a detail panel for one inventory row and slots it into the list directly below that row.
 * Show runs in a fixed order: texts and action button first, then the height measured from them,
 * then the place among the siblings. The button's entry comes from whichever item screen is open,
 * and pressing it sends the remembered slot to the hub. That slot is stored by Show, and
 * ShowAction and ShowMemo both depend on it.
 */
#include "hud/items/MobileInventoryItemHUD.h"

#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/text/LocalizedText.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view UseKey = "boardhud.use";
constexpr std::string_view UnloadKey = "itemmenu.unload";

/// The entries that the open item screen offers for the cell, as the hub's primary action will see them.
ItemMenuHUD::MenuType OfferedEntries(const Ref<InventorySlot>& slot)
{
    using MenuType = ItemMenuHUD::MenuType;
    MenuType mask = MenuType::None;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return mask;
    // Barter is asked first and wins if both screens are shown. Its answer is the return value,
    // while the inventory's is read back from mask. With neither screen shown the mask stays None
    // and no action is offered.
    if (const Ref<BarterHUD>& barter = hud->Barter(); barter && barter->IsShown())
        return barter->BeginItemMenu(mask, slot);
    if (const Ref<InventoryHUD>& inventory = hud->Inventory(); inventory && inventory->IsShown())
        inventory->BeginItemMenu(mask, slot);
    return mask;
}

} // namespace

void MobileInventoryItemHUD::Describe(engine::Type<MobileInventoryItemHUD>& type)
{
    type.Field("Title", &MobileInventoryItemHUD::Title)
        .Field("Weight", &MobileInventoryItemHUD::Weight)
        .Field("LeftText", &MobileInventoryItemHUD::LeftText)
        .Field("RightText", &MobileInventoryItemHUD::RightText)
        .Field("_buttonPanel", &MobileInventoryItemHUD::_buttonPanel)
        .Field("_itemActionButtonText", &MobileInventoryItemHUD::_itemActionButtonText)
        .Operation("ShowMemo", &MobileInventoryItemHUD::ShowMemo);
}

void MobileInventoryItemHUD::Show(const Ref<InventorySlot>& slot)
{
    // A missing or empty cell leaves the panel as it was, including the slot it remembers.
    if (!slot || !slot->HasItem())
        return;
    const Item& item = *slot->GetItem();
    const Shared<ItemProto> proto = item.Prototype();
    GetTransform().SetLocalScale(Vector3{1});
    // Set before ShowAction, which asks the open screen about _slot.
    _slot = slot;
    if (Title)
        Title->SetText(proto ? proto->Caption() : std::string());
    BindWeight(item);

    std::string left;
    std::string right;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->GetItemDesc(item, left, right);
    if (RightText) {
        RightText->SetText(right);
        // An empty column is switched off so that TextsHeight leaves it out.
        RightText->GetSceneObject().SetActive(!right.empty());
    }
    ShowAction(item);
    if (LeftText)
        LeftText->SetText((proto ? proto->Description() : std::string()) + "\n" + left);

    float buttonRow = 0;
    if (_buttonPanel && _buttonPanel->ActiveSelf())
        buttonRow = engine::RectTransform::Of(*_buttonPanel).Height();
    engine::RectTransform& rect = engine::RectTransform::Of(GetSceneObject());
    // The height is read only after the texts and the button are settled. A button row of 60 and
    // texts of 240 give 60 + 100 + 240 = 400; without a button the row counts as 0.
    rect.SetSize(engine::Vertical, buttonRow + FixedHeight + TextsHeight());
    rect.SetAnchoredPosition({0, 0});
    PlaceAfter(*slot);
}

void MobileInventoryItemHUD::ShowAction(const Item& item)
{
    using MenuType = ItemMenuHUD::MenuType;
    const MenuType offered = OfferedEntries(_slot);
    std::string_view key;
    // Use is offered for a Memo only. Any other item, or a Memo without Use, falls through to
    // Unload, and with neither the key stays empty and hides the button.
    if ((offered & MenuType::Use) != MenuType::None && dynamic_cast<const Memo*>(&item))
        key = UseKey;
    else if ((offered & MenuType::Unload) != MenuType::None)
        key = UnloadKey;
    if (_buttonPanel)
        _buttonPanel->SetActive(!key.empty());
    if (_itemActionButtonText && !key.empty())
        _itemActionButtonText->SetText(std::string(key));
}

float MobileInventoryItemHUD::TextsHeight() const
{
    const engine::Label* text = LeftText ? LeftText.Get() : RightText.Get();
    if (!text)
        return 0;
    // The texts have just changed, so the layout is rebuilt before preferred heights are read;
    // otherwise they could belong to the previous item.
    if (SceneObject* parent = text->GetSceneObject().Parent())
        engine::Layout::Rebuild(engine::RectTransform::Of(*parent));
    float height = 0;
    // The taller column decides, not the sum: heights of 180 and 240 give 240.
    for (const Ref<engine::Label>& label : {LeftText, RightText}) {
        if (label && label->GetSceneObject().ActiveSelf())
            height =
                std::max(height, engine::Layout::PreferredHeight(engine::RectTransform::Of(label->GetSceneObject())));
    }
    return height;
}

void MobileInventoryItemHUD::PlaceAfter(const InventorySlot& row)
{
    SceneObject& panel = GetSceneObject();
    // Sibling indices compare only under one parent; elsewhere the panel keeps its place.
    if (panel.Parent() != row.GetSceneObject().Parent())
        return;
    const int rowIndex = row.GetSceneObject().SiblingIndex();
    // Moving the panel first takes it out of the list. From index 5 with the row at 2, the row
    // stays put and the panel goes to 3. From index 1 with the row at 4, the row slides down to 3,
    // so index 4 is already the one after it.
    panel.SetSiblingIndex(panel.SiblingIndex() >= rowIndex ? rowIndex + 1 : rowIndex);
}

void MobileInventoryItemHUD::BindWeight(const Item& item)
{
    if (!Weight)
        return;
    // This is the weight of one unit from the prototype, not of the stack; without a prototype it
    // reads as zero.
    const Shared<ItemProto> proto = item.Prototype();
    Weight->SetText(engine::Text::Format(Localization::Localize("playerinfo.itemweight"),
                                         Game::GramsToKg(proto ? proto->Weight : 0)));
}

void MobileInventoryItemHUD::ShowMemo()
{
    // A local reference keeps the same slot for both steps, even if using the item makes the panel
    // show another one meanwhile.
    const Ref<InventorySlot> slot = _slot;
    if (!slot)
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->UseSlotItem(slot);
    slot->RequestDeselection();
}

} // namespace Zelk

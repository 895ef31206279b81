#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace Zelk {

class InventorySlot;
class ItemInfoHUD;

// Three ways to open the item info popup from a cell while the pointer is held on it.

/// Wide layouts: the popup shows narrower while held.
class SlotInfoPanel : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<SlotInfoPanel>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    Ref<InventorySlot> _inventorySlot;
    Ref<ItemInfoHUD> _itemInfo;
    bool changeWidth = false;
};

/// The popup as it is, while held.
class ShowSlotInfoPanel : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<ShowSlotInfoPanel>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    Ref<InventorySlot> _inventorySlot;
    Ref<ItemInfoHUD> _itemInfo;
};

/// Phones: the cell itself calls it; a press shows the popup for a few seconds, a release hides it at once.
class SlotInfoPanelPhone : public engine::Component {
public:
    static constexpr float ShowSeconds = 5;

    static void Describe(engine::Type<SlotInfoPanelPhone>& type);

    void ShowInfo();
    void HideInfo();

private:
    Ref<InventorySlot> _inventorySlot;
    Ref<ItemInfoHUD> _itemInfo;
    bool changeWidth = false;
};

} // namespace Zelk

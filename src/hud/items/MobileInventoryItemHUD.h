#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace Zelk {

class InventorySlot;
class Item;
class LocalizedText;

/// The phone's detail panel of the chosen row of an item list, opened just below the row: the item's name, weight,
/// description and facts, and the one action that the item allows there (read a note, or unload a weapon).
class MobileInventoryItemHUD : public engine::Component {
public:
    /// Room for the title, the weight and the margins, above the texts.
    static constexpr float FixedHeight = 100;

    static void Describe(engine::Type<MobileInventoryItemHUD>& type);

    void Show(const Ref<InventorySlot>& slot);
    void BindWeight(const Item& item);
    /// The panel's button: the cell's primary action, after which the row gives up its selection.
    void ShowMemo();

    const Ref<InventorySlot>& Slot() const { return _slot; }

private:
    void ShowAction(const Item& item);
    float TextsHeight() const;
    void PlaceAfter(const InventorySlot& row);

    Ref<engine::Label> Title;
    Ref<engine::Label> Weight;
    Ref<engine::Label> LeftText;
    Ref<engine::Label> RightText;
    Ref<SceneObject> _buttonPanel;
    Ref<LocalizedText> _itemActionButtonText;
    Ref<InventorySlot> _slot;
};

} // namespace Zelk

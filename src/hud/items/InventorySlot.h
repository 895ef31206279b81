#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class EventData;
class Image;
class Label;
class ScrollView;
} // namespace engine

namespace Zelk {

namespace UI {
class EventGestureHandler;
namespace Utils {
class ScrollableButtonDragFixer;
}
} // namespace UI

class Item;
class SlotInfoPanelPhone;

/// The cell of one item, or of nothing, wherever the HUD shows items: list rows, equipment and craft cells, the count
/// dialog's preview and the drag image. It reports input and starts and ends drags; it never moves items itself.
class InventorySlot : public engine::Component {
public:
    static void Describe(engine::Type<InventorySlot>& type);

    /// Where the cell is. Stored as an integer: the values are fixed.
    NESTED_NAMED_ENUM(LocationType, Backpack = 0, MainItem = 1, SecondItem = 2, RucksackItem = 3, Board = 4,
                      CapItem = 5, BackpackSecond = 6, BackpackTrade = 7, BackpackTradeSecond = 8, ArmorItem = 9,
                      Ingredient1 = 10, Ingredient2 = 11, Ingredient3 = 12, Ingredient4 = 13, CraftItem = 14,
                      MaskItem = 15, ShieldItem = 16);

    using OnItemSelectionRequest = Action<const Ref<InventorySlot>&>;
    using OnItemUnselectionRequest = Action<const Ref<InventorySlot>&>;

    /// The icon's colour while dragged.
    static const Color TransparentColor;

    // ----- Binding and display

    void Setup(const Shared<Item>& item, LocationType location);
    void SetupFrom(const InventorySlot& other, LocationType location);
    void Invalidate();
    bool HasValuesBeenSet(const Shared<Item>& item, LocationType location) const;
    const Shared<Item>& GetItem() const { return _item; }
    /// Stores the item and raises `OnItemChanged`; does not redraw.
    void SetItem(const Shared<Item>& item);
    LocationType Location() const { return _location; }
    bool HasItem() const { return _item != nullptr; }
    void SetCost(int cost);
    void SetScrollRect(const Ref<engine::ScrollView>& scroll);
    void DoHighlight(bool visible);
    void ActivateElements();
    void DeactivateElements();
    void SetSelectedState(bool selected);
    void InfoPanelType(bool shouldShow) { _shouldShowInfoPanel = shouldShow; }
    bool IsHighlighted() const { return _isHighlighted; }

    // ----- Selection by the gamepad cursor

    void Select();
    void Deselect();
    bool IsSelected() const { return _isSelected; }
    static Ref<InventorySlot> GetLastSelected();
    void OnItemSelected();
    void RequestDeselection();

    // ----- Input

    void OnClick();
    void OnDoubleClick();
    void OnLongPress();
    void OnMouseDown(bool drag);
    void OnMouseUp(bool drag);
    void OnItemStatusChangeClick(int count);
    void OnItemStatusChangeClick(int count, bool showDialog);
    void InvalidateInfo();
    void InvalidateItemSlotInfo();

    bool CanDrag = true;
    Ref<engine::Label> CountText;
    Ref<engine::Label> CaptionText;
    Ref<engine::Label> CostText;
    Ref<engine::Label> Cost;
    Ref<engine::Label> WeightText;
    Ref<engine::Image> Image;
    Ref<engine::Image> Highlight;
    Ref<SceneObject> Seen;
    Ref<SceneObject> ShiftModeButton;
    Ref<engine::Image> Background;
    bool disableSelection = false;

    OnItemSelectionRequest ItemSelectionRequest;
    OnItemUnselectionRequest ItemUnselectionRequest;
    Event<const Shared<Item>&> OnItemChanged;
    Event<const Ref<InventorySlot>&> OnItemDragged;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _tradeSlot = false;
    Ref<engine::Image> _itemType;
    Ref<engine::Image> _backgroundNormal;
    Ref<engine::ScrollView> _scroll;
    Ref<UI::Utils::ScrollableButtonDragFixer> _dragFixer;
    Ref<UI::EventGestureHandler> _gestureHandler;
    Ref<SlotInfoPanelPhone> _slotInfoPhone;
    Ref<SceneObject> _itemPanel;
    bool _shouldShowInfoPanel = false;
    bool _isHighlighted = false;
    Ref<SceneObject> _selection;
    bool _drag = false;
    bool _menu = false;
    bool _showInfo = false;
    bool _isSelected = false;
    LocationType _location = LocationType::Backpack;
    Shared<Item> _item;

    // Drawing and pointer hooks
    /// The icon's colour for the drag and read state; switches the row's parts to match.
    Color GetImageColor();
    void RefreshLook();
    void EndDragWithoutDrop();
    void RegisterPointerHooks();
    void CreateSelectionFrame();
    void OnPointerDown(const Ref<engine::EventData>& event);
    void OnSecondaryDown(const Ref<engine::EventData>& event);
    void OnPointerUp(const Ref<engine::EventData>& event);
    void OnScroll(const Ref<engine::EventData>& event);
    void OnApplicationFocus(bool focused);
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "hud/items/InventorySlot.h"

#include <array>
#include <set>

namespace engine {
class Label;
class RectTransform;
class ScrollView;
} // namespace engine

namespace Zelk {

class Inventory;
class Item;
class MobileInventoryItemHUD;
class TeammateTabsBaseHUD;

/// The scrolling list of item cells of every item screen. It shows items; the screens own them and keep the list in
/// step as they move them.
class BackpackHUD : public engine::Component {
public:
    static void Describe(engine::Type<BackpackHUD>& type);

    using SlotEvent = Event<const Ref<InventorySlot>&, const Ref<BackpackHUD>&>;

    /// The overlap kept by the right list's paired resizes.
    static constexpr float ShadowHeight = 10;

    void Show(const Inventory& inventory);
    void Clear();
    Ref<InventorySlot> AddSlot(const Shared<Item>& item);
    void RemoveSlot(const Ref<InventorySlot>& slot);
    void Invalidate();
    void InvalidateWeight();
    void InvalidateSizeBound();
    void SetMaxWeight(int grams);
    Ref<InventorySlot> GetSlotByItem(const Shared<Item>& item) const;
    /// The first shown cell with the item's prototype, at least its count and, when given, the same fraction.
    Ref<InventorySlot> FindItem(const Item& item, const std::string& fraction) const;
    bool HasItem(const Item& item, const std::string& fraction) const;
    /// Destroys that cell only; the inventory is untouched.
    bool RemoveItem(const Item& item, const std::string& fraction);
    /// The shown and enabled cells in child order.
    std::vector<Ref<InventorySlot>> GetAllSlots() const;
    int GetItemsCount() const { return _itemsCount; }
    void FilterItemsByTypeName(const std::string& typeName);
    bool HasFilter(const std::string& typeName) const;
    void ResetFilters();
    void Select(int index);
    void SelectOnStart();
    void DeselectCurrent();
    bool HasSelected() const;
    bool IsSelected(const Ref<InventorySlot>& slot) const;
    const Ref<InventorySlot>& SelectedSlot() const { return _selectedSlot; }
    void ScrollUp();
    void ScrollDown();
    void ScrollToStart();
    void ScrollStepsInvalidate();
    void SetRightBackpackScrollSize(float y);
    void SetTradeBackpackScrollSize(float y);
    static int GetActiveChildrenCount(const Transform& rect);
    /// 97 on tablets; on phones 96 for an offer box and 75 for any other list.
    float ItemHeight() const;

    InventorySlot::LocationType Location = InventorySlot::LocationType::Backpack;
    /// The slot template, an inactive object of the layout.
    Ref<SceneObject> ItemView;
    Ref<Transform> View;
    Ref<engine::ScrollView> Scroll;
    Ref<engine::Label> WeightText;
    std::string WeightLocalization;
    int Column = 1;

    SlotEvent OnItemAdded;
    SlotEvent OnItemRemoved;
    SlotEvent OnItemSelected;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Ref<InventorySlot>> ShownSlots() const;
    /// The count, scroll steps and weight of the cells shown now.
    void Recount();
    int ShownWeight() const;
    void OnSlotSelectionRequest(const Ref<InventorySlot>& slot);
    void OnSlotUnselectionRequest(const Ref<InventorySlot>& slot);
    engine::Routine SelectFirstLater();
    /// The detail panel of the selected row: hidden, and the content sized with or without it.
    void HideItemPanel();
    bool ItemPanelShown() const;
    void InvalidateSizeForPanel();
    /// Moves the content up when the shown panel reaches below the screen.
    engine::Routine KeepPanelInView();
    void ScrollByRows(float rows);
    /// Remembers the authored size of `_scrollRect`, once.
    void Init();

    Ref<engine::RectTransform> _scrollRect;
    bool infoPanelType = false;
    Ref<MobileInventoryItemHUD> inventoryItemHUD;
    Ref<TeammateTabsBaseHUD> _teammateTabsBaseHUD;
    bool _isInventory = false;
    bool _isBackpackTrade = false;

    int _forceMaxW = -1;
    Ref<InventorySlot> _selectedSlot;
    std::set<std::string, std::less<>> _filters;
    int _itemsCount = 0;
    float _newHeight = 0;
    float _inventoryHeight = 0;
    float _prevInventoryHeight = 0;
    Ref<Transform> _inventoryItemHudPreviousParent;
    Vector2 _scrollSize{0};
    bool _inited = false;
    std::array<Vector3, 4> _cornersItemHud{};
    engine::RoutineHandle _selectOnStart;
    engine::RoutineHandle _keepPanelInView;
    /// While `Show` adds the cells, which scroll and weigh the list once at the end.
    bool _filling = false;
};

} // namespace Zelk

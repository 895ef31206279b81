/*
 * Shows an inventory as a scrolling list of item cells and keeps its size, weight text, filters,
 * selection and detail panel in step. The children of View are the record of what is listed:
 * ShownSlots reads the active ones afresh, and counting, weighing and searching go through it, so
 * a hidden cell drops out of them. Show clears the list, adds a cell per item with the costly
 * updates held back by _filling, and then sizes, scrolls and weighs once. AddSlot outside a fill
 * does those updates itself. Cells send their selection requests back here, where the detail panel
 * is opened and the content is resized to fit it.
 */
#include "hud/items/BackpackHUD.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/items/MobileInventoryItemHUD.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"

#include <cmath>

namespace Zelk {

namespace {

constexpr float TabletRowHeight = 97;
constexpr float PhoneOfferRowHeight = 96;
constexpr float PhoneRowHeight = 75;
/// Rows that fit in a list before its scrollbar needs a step.
constexpr int VisibleRows = 6;

// Compares prototypes, so any stack of the money item matches. Without a game or a money prototype
// nothing counts as money.
bool IsMoneyItem(const Item& item)
{
    const Ref<Game>& game = Game::World();
    const Shared<ItemProto> money = game ? game->m_MoneyProto.Get() : nullptr;
    return money && item.Prototype() == money;
}

// Looks at the object's own active flag and not at its parents', so cells still count as shown
// while the whole screen is closed.
bool IsShownSlot(const SceneObject& object)
{
    return object.ActiveSelf();
}

} // namespace

void BackpackHUD::Describe(engine::Type<BackpackHUD>& type)
{
    type.Field("Location", &BackpackHUD::Location)
        .Field("ItemView", &BackpackHUD::ItemView)
        .Field("View", &BackpackHUD::View)
        .Field("Scroll", &BackpackHUD::Scroll)
        .Field("_scrollRect", &BackpackHUD::_scrollRect)
        .Field("WeightText", &BackpackHUD::WeightText)
        .Field("WeightLocalization", &BackpackHUD::WeightLocalization)
        .Field("Column", &BackpackHUD::Column)
        .Field("infoPanelType", &BackpackHUD::infoPanelType)
        .Field("inventoryItemHUD", &BackpackHUD::inventoryItemHUD)
        .Field("_teammateTabsBaseHUD", &BackpackHUD::_teammateTabsBaseHUD)
        .Field("_isInventory", &BackpackHUD::_isInventory)
        .Field("_isBackpackTrade", &BackpackHUD::_isBackpackTrade)
        .Operation("ScrollUp", &BackpackHUD::ScrollUp)
        .Operation("ScrollDown", &BackpackHUD::ScrollDown);
}

// Has to agree with the height of the rows on screen: both the content's size and the scroll step
// are worked out from it.
float BackpackHUD::ItemHeight() const
{
    if (!DeviceMetrics::IsDevicePhone())
        return TabletRowHeight;
    return _isBackpackTrade ? PhoneOfferRowHeight : PhoneRowHeight;
}

// ----- Filling

void BackpackHUD::Show(const Inventory& inventory)
{
    // Also resets the selection and the height kept for the detail panel, so the new list starts
    // without either.
    Clear();
    // A copy: adding a cell may make a screen touch the inventory.
    const std::vector<Shared<Item>> items = inventory.GetItems(); // NOLINT(performance-unnecessary-copy-initialization)
    // The list scrolls and weighs once when it is full, not once a cell: each scroll lays out every cell so far.
    _filling = true;
    for (const Shared<Item>& item : items)
        AddSlot(item);
    // Must be reset before the list is used again, or later single additions would skip their own
    // resize and weight update.
    _filling = false;
    InvalidateSizeBound();
    ScrollToStart();
    // The cells were set up as they were made; only the list's own figures wait for it to be full.
    Recount();
}

// Empties the list but keeps the detail panel. The panel is moved out to its remembered parent,
// the rows are destroyed, and the panel is put back among the children of View, hidden. On the
// first call there is no remembered parent yet, so that first step is skipped.
void BackpackHUD::Clear()
{
    if (!View)
        return;
    SceneObject& view = View->GetSceneObject();
    // The detail panel lives among the rows while the list holds it; it steps out so that it outlives the rows.
    if (inventoryItemHUD && _inventoryItemHudPreviousParent && inventoryItemHUD->GetSceneObject().Parent() == &view)
        inventoryItemHUD->GetSceneObject().SetParent(
            Ref<SceneObject>(&_inventoryItemHudPreviousParent->GetSceneObject()), engine::Keep::LocalPlacement);
    // Destruction waits for the end of the frame; the cells leave the list at once so that nothing counts them.
    for (const Ref<SceneObject>& child : View->GetSceneObject().Children()) {
        // A panel authored among the rows is no row either.
        if (inventoryItemHUD && child == &inventoryItemHUD->GetSceneObject())
            continue;
        child->SetActive(false);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    // The cell it pointed to has just been destroyed.
    _selectedSlot = nullptr;
    if (Scroll && Scroll->Content())
        Scroll->Content()->SetSize(engine::Vertical, 0);
    _newHeight = 0;
    if (Scroll && Scroll->VerticalScrollbar())
        Scroll->VerticalScrollbar()->SetNumberOfSteps(0);
    // Runs after the cells have left View, so their weight is no longer in the sum.
    InvalidateWeight();
    if (inventoryItemHUD && inventoryItemHUD->GetSceneObject().Parent() != &view) {
        SceneObject& panel = inventoryItemHUD->GetSceneObject();
        // Remembers where the panel came from so that the next Clear can move it out of harm's
        // way. A panel already inside View is left where it is and no parent is recorded.
        _inventoryItemHudPreviousParent = panel.Parent() ? Ref<Transform>(&panel.Parent()->GetTransform()) : nullptr;
        panel.SetParent(Ref<SceneObject>(&view), engine::Keep::LocalPlacement);
        panel.SetActive(false);
    }
    _inventoryHeight = 0;
}

// Returns null, with nothing added, for a null item, a missing template or View, or a template
// without an InventorySlot. Otherwise the cell is complete by the time OnItemAdded is raised, so
// handlers may use its item and its place in the list.
Ref<InventorySlot> BackpackHUD::AddSlot(const Shared<Item>& item)
{
    if (!item)
        return nullptr;
    if (!ItemView || !View) {
        Log::Error("{}: BackpackHUD has no ItemView or View to put the item cells in", GetSceneObject().Path());
        return nullptr;
    }
    const bool money = IsMoneyItem(*item);
    const Ref<SceneObject> made = engine::Instantiate(*ItemView, Ref<SceneObject>(&View->GetSceneObject()));
    Ref<InventorySlot> slot = made->GetComponent<InventorySlot>();
    if (!slot) {
        Log::Error("{}: the ItemView of BackpackHUD has no InventorySlot", GetSceneObject().Path());
        engine::Destroy(made);
        return nullptr;
    }
    made->GetTransform().SetLocalScale(Vector3(1));
    // Named after what it shows, so that a row can be found by its item.
    if (const Shared<ItemProto> proto = item->Prototype())
        made->SetName(proto->Name());
    // Has to precede the resize below, which counts active children only; an inactive cell would
    // get no room.
    made->SetActive(true);
    slot->InfoPanelType(infoPanelType);

    if (!_filling) {
        InvalidateSizeBound();
        // Brings the new cell into view: 1 is the top, where the money cell goes, and 0 is the
        // bottom, where other cells are appended.
        if (Scroll)
            Scroll->SetVerticalNormalizedPosition(money ? 1.0f : 0.0f);
    }

    // Needed before the weight update below, which reads the item from each cell.
    slot->Setup(item, Location);
    slot->SetScrollRect(Scroll);
    slot->ItemSelectionRequest = InventorySlot::OnItemSelectionRequest(this, &BackpackHUD::OnSlotSelectionRequest);
    slot->ItemUnselectionRequest =
        InventorySlot::OnItemUnselectionRequest(this, &BackpackHUD::OnSlotUnselectionRequest);

    if (!_filling)
        InvalidateWeight();
    // Money leads the list wherever it stood in the inventory.
    if (money)
        made->SetAsFirstSibling();
    OnItemAdded.Raise(slot, Ref<BackpackHUD>(this));
    return slot;
}

// Takes out one cell and raises OnItemRemoved while the slot reference is still held, so handlers
// can see which one went. The object is destroyed at the end of the frame, but it leaves the list
// at once.
void BackpackHUD::RemoveSlot(const Ref<InventorySlot>& slot)
{
    if (!slot || !View)
        return;
    SceneObject& removed = slot->GetSceneObject();
    if (Column == 2 && removed.Parent() == &View->GetSceneObject()) {
        // The cells of the removed one's column close up; the other column keeps its cells.
        const int index = removed.SiblingIndex();
        // In a two-column grid, even places are the left column and odd ones the right. Take A0 B0
        // A1 B1 A2 and remove A0: A1 moves to place 1 and A2 to place 3, giving A0 A1 B0 A2 B1.
        // Once A0 is gone the order is A1 B0 A2 B1, so the left column has closed up and the right
        // one is unchanged. The list of children is copied first because the moves reorder the
        // live one.
        const std::vector<Ref<SceneObject>> children = View->GetSceneObject().Children();
        for (int n = index + 2; n < static_cast<int>(children.size()); n += 2)
            children[n]->SetSiblingIndex(n - 1);
    }
    // Done while the cell still exists, since hiding the panel also resizes the list.
    if (_selectedSlot == slot) {
        HideItemPanel();
        _selectedSlot = nullptr;
    }
    removed.SetActive(false);
    removed.SetParent(nullptr);
    engine::Destroy(Ref<SceneObject>(&removed));
    // Comes after the cell has been detached, so that the row count no longer includes it.
    InvalidateSizeBound();
    OnItemRemoved.Raise(slot, Ref<BackpackHUD>(this));
}

// ----- Refreshing

std::vector<Ref<InventorySlot>> BackpackHUD::ShownSlots() const
{
    // Cells come back in sibling order, which is the order on screen, and Select relies on that
    // for its index. Active children without an InventorySlot are left out.
    std::vector<Ref<InventorySlot>> slots;
    if (!View)
        return slots;
    for (const Ref<SceneObject>& child : View->GetSceneObject().Children()) {
        if (!IsShownSlot(*child))
            continue;
        if (const Ref<InventorySlot> slot = child->GetComponent<InventorySlot>())
            slots.push_back(slot);
    }
    return slots;
}

void BackpackHUD::Invalidate()
{
    for (const Ref<InventorySlot>& slot : ShownSlots())
        slot->Invalidate();
    Recount();
}

// Updates the figures that depend on the whole list; the cells themselves are not refreshed.
void BackpackHUD::Recount()
{
    _itemsCount = static_cast<int>(ShownSlots().size());
    ScrollStepsInvalidate();
    InvalidateWeight();
}

int BackpackHUD::ShownWeight() const
{
    int grams = 0;
    for (const Ref<InventorySlot>& slot : ShownSlots()) {
        if (slot->GetItem())
            grams += slot->GetItem()->TotalWeight();
    }
    return grams;
}

// Writes the carried and the maximum weight, converted from grams. With no current character the
// maximum is 0 unless SetMaxWeight has set one.
void BackpackHUD::InvalidateWeight()
{
    if (!WeightText)
        return;
    int grams = ShownWeight();
    int maximum = 0;
    const Ref<CharacterComponent> member = CharacterSelectorHUD::GetCurrent();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    if (character) {
        // What the character has in its slots also counts towards the load, but it is not among
        // the cells, so it is added for the backpack list alone.
        if (Location == InventorySlot::LocationType::Backpack)
            grams += character->SlotsWeight();
        maximum = character->Stats().CarryWeight();
    }
    // A maximum set by hand wins over the character's own.
    if (_forceMaxW > 0)
        maximum = _forceMaxW;
    WeightText->SetText(engine::Text::Format(Localization::Localize(WeightLocalization), Game::GramsToKg(grams),
                                             Game::GramsToKg(maximum)));
    if (_teammateTabsBaseHUD)
        _teammateTabsBaseHUD->UpdateTeammatesHuds();
}

// Zero or less returns to the character's carry weight and its matching text. The label itself
// changes at the next InvalidateWeight.
void BackpackHUD::SetMaxWeight(int grams)
{
    _forceMaxW = grams;
    WeightLocalization = grams <= 0 ? "playerinfo.pocket_weight_right" : "playerinfo.pocket_weight_left";
}

// Call after any change in the number of active cells or in the detail panel's height, or the
// content keeps its old scroll range.
void BackpackHUD::InvalidateSizeBound()
{
    if (!Scroll || !Scroll->Content())
        return;
    // Division rounded up: 5 cells in 2 columns give (5 + 2 - 1) / 2 = 3 rows. A Column below 1 is
    // treated as 1, which also avoids dividing by zero.
    const int rows =
        (GetActiveChildrenCount(Scroll->Content()->GetTransform()) + std::max(Column, 1) - 1) / std::max(Column, 1);
    // Never shorter than the visible area: 3 rows of 97 make 291, but a view 400 high keeps 400.
    const float height = std::max(engine::RectTransform::Of(Scroll->GetSceneObject()).Height(), rows * ItemHeight());
    _newHeight = height;
    Scroll->Content()->SetSize(engine::Vertical, height + _inventoryHeight - _prevInventoryHeight);
}

int BackpackHUD::GetActiveChildrenCount(const Transform& rect)
{
    int count = 0;
    const SceneObject& object = rect.GetSceneObject();
    for (int n = 0; n < object.ChildCount(); ++n)
        count += object.Child(n).ActiveSelf() ? 1 : 0;
    return count;
}

// ----- Looking up

Ref<InventorySlot> BackpackHUD::GetSlotByItem(const Shared<Item>& item) const
{
    if (!item)
        return nullptr;
    // Matches the very same item object; an equal item in another cell is not found. FindItem is
    // the search by kind.
    for (const Ref<InventorySlot>& slot : ShownSlots()) {
        if (slot->GetItem() == item)
            return slot;
    }
    return nullptr;
}

// Returns the first shown cell of the same prototype that holds at least the asked count by
// itself. Stacks are not added up: with cells of 3 and 4, a request for 5 finds nothing. An empty
// fraction matches any.
Ref<InventorySlot> BackpackHUD::FindItem(const Item& item, const std::string& fraction) const
{
    for (const Ref<InventorySlot>& slot : ShownSlots()) {
        const Shared<Item>& held = slot->GetItem();
        if (!held || held->Entity::Prototype() != item.Entity::Prototype() || held->Count() < item.Count())
            continue;
        if (!fraction.empty() && held->fraction != fraction)
            continue;
        return slot;
    }
    return nullptr;
}

bool BackpackHUD::HasItem(const Item& item, const std::string& fraction) const
{
    return FindItem(item, fraction) != nullptr;
}

// Removes the whole cell, even if it holds more than the asked count. Returns false and changes
// nothing when no cell matches.
bool BackpackHUD::RemoveItem(const Item& item, const std::string& fraction)
{
    const Ref<InventorySlot> slot = FindItem(item, fraction);
    if (!slot)
        return false;
    RemoveSlot(slot);
    return true;
}

std::vector<Ref<InventorySlot>> BackpackHUD::GetAllSlots() const
{
    std::vector<Ref<InventorySlot>> slots = ShownSlots();
    std::erase_if(slots, [](const Ref<InventorySlot>& slot) { return !slot->Enabled(); });
    return slots;
}

// ----- Filters

void BackpackHUD::FilterItemsByTypeName(const std::string& typeName)
{
    // Works as a switch: the first call with a name adds it to the set and the second takes it
    // out. An empty name is never stored.
    if (const auto known = _filters.find(typeName); known != _filters.end())
        _filters.erase(known);
    else if (!typeName.empty())
        _filters.insert(typeName);
    for (const Ref<InventorySlot>& slot : ShownSlots()) {
        // With no filters left, or with an empty name, each cell visited stays shown. Otherwise a
        // cell needs an item whose class name is in the set, so a cell without an item is hidden.
        bool shown = _filters.empty() || typeName.empty();
        if (!shown && slot->GetItem())
            shown = _filters.contains(slot->GetItem()->ClassName());
        slot->GetSceneObject().SetActive(shown);
    }
}

bool BackpackHUD::HasFilter(const std::string& typeName) const
{
    return _filters.contains(typeName);
}

void BackpackHUD::ResetFilters()
{
    _filters.clear();
    // Only the cells shown now: those an earlier filter hid wait for the screen's next refill.
    for (const Ref<InventorySlot>& slot : ShownSlots())
        slot->GetSceneObject().SetActive(true);
}

// ----- Selection

void BackpackHUD::OnSlotSelectionRequest(const Ref<InventorySlot>& slot)
{
    // The former cell loses its highlight first, so two cells are not highlighted at once. Asking
    // again for the cell already selected skips this step.
    if (_selectedSlot && _selectedSlot != slot)
        _selectedSlot->SetSelectedState(false);
    _selectedSlot = slot;
    if (slot)
        slot->SetSelectedState(true);
    if (inventoryItemHUD && slot) {
        inventoryItemHUD->GetSceneObject().SetActive(true);
        inventoryItemHUD->Show(slot);
    }
    // Follows the panel's Show because the list is sized by the height the panel has at this
    // point. Handlers of OnItemSelected run after that, with the panel already open.
    InvalidateSizeForPanel();
    OnItemSelected.Raise(slot, Ref<BackpackHUD>(this));
}

void BackpackHUD::OnSlotUnselectionRequest(const Ref<InventorySlot>&)
{
    DeselectCurrent();
}

void BackpackHUD::DeselectCurrent()
{
    if (_selectedSlot)
        _selectedSlot->SetSelectedState(false);
    HideItemPanel();
}

// The resize has to follow the deactivation, as it reads the panel's state to decide whether to
// reserve any height.
void BackpackHUD::HideItemPanel()
{
    if (inventoryItemHUD)
        inventoryItemHUD->GetSceneObject().SetActive(false);
    InvalidateSizeForPanel();
}

bool BackpackHUD::ItemPanelShown() const
{
    return inventoryItemHUD && inventoryItemHUD->GetSceneObject().ActiveSelf();
}

void BackpackHUD::InvalidateSizeForPanel()
{
    // Extra height for the open panel, or 0 when it is closed, which InvalidateSizeBound adds to
    // that of the rows.
    _inventoryHeight = ItemPanelShown() ? engine::RectTransform::Of(inventoryItemHUD->GetSceneObject()).Height() : 0;
    InvalidateSizeBound();
    if (ItemPanelShown())
        _keepPanelInView = StartRoutine(KeepPanelInView());
}

// Lifts the list when the open panel hangs below the zero line in world space. The panel may have
// been closed, or the scroll lost, during the wait, so both are checked again afterwards.
engine::Routine BackpackHUD::KeepPanelInView()
{
    // The panel's place is known once the frame's layout has run.
    co_await engine::EndOfFrame();
    if (!ItemPanelShown() || !Scroll || !Scroll->Content())
        co_return;
    _cornersItemHud = engine::RectTransform::Of(inventoryItemHUD->GetSceneObject()).WorldCorners();
    float lowest = _cornersItemHud[0].y;
    for (const Vector3& corner : _cornersItemHud)
        lowest = std::min(lowest, corner.y);
    if (lowest >= 0)
        co_return;
    Transform& content = Scroll->Content()->GetTransform();
    // With the lowest corner at -40 the content rises by 40, which puts that corner at 0.
    content.SetPosition(content.Position() + Vector3(0, -lowest, 0));
}

bool BackpackHUD::HasSelected() const
{
    return _selectedSlot != nullptr;
}

bool BackpackHUD::IsSelected(const Ref<InventorySlot>& slot) const
{
    return slot && _selectedSlot == slot;
}

// Scrolls the cell at this index into view; it neither highlights the cell nor changes
// _selectedSlot. An index outside the shown cells is ignored.
void BackpackHUD::Select(int index)
{
    const std::vector<Ref<InventorySlot>> slots = ShownSlots();
    if (index < 0 || index >= static_cast<int>(slots.size()) || !Scroll || !Scroll->Content())
        return;
    // The first cell goes straight to the very top, where 1 is the start of the list, and the
    // horizontal position is kept.
    if (index == 0) {
        Scroll->SetNormalizedPosition({Scroll->NormalizedPosition().x, 1});
        return;
    }
    engine::RectTransform& view = engine::RectTransform::Of(Scroll->GetSceneObject());
    engine::RectTransform& cell = engine::RectTransform::Of(slots[index]->GetSceneObject());
    // How far below the view's top the cell's centre lies, in the view's units.
    const Vector3 centre = cell.GetTransform().TransformPoint(Vector3(cell.GetRect().Center(), 0));
    // Take a view 300 high and a cell 100 high, so half is 50. A centre 320 below the top is past
    // 250, and the content moves up by 320 - 300 + 50 = 70, which puts the centre at 250 and the
    // cell's bottom edge at 300. A centre at 20 is under 50, and the content moves down by 30.
    // Anything from 50 to 250 is already in full view.
    const float below = view.GetRect().YMax() - view.GetTransform().InverseTransformPoint(centre).y;
    const float height = view.Height();
    const float half = cell.Height() / 2;
    Transform& content = Scroll->Content()->GetTransform();
    Vector3 position = content.LocalPosition();
    // A row below the view comes up to its bottom edge, one above it down to its top edge: all of it shows.
    if (below > height - half)
        position.y += below - height + half;
    else if (below < half)
        position.y += below - half;
    else
        return;
    content.SetLocalPosition(position);
}

// Waits one frame before scrolling to the top, so that the cells added in this frame can be laid
// out first.
void BackpackHUD::SelectOnStart()
{
    _selectOnStart = StartRoutine(SelectFirstLater());
}

engine::Routine BackpackHUD::SelectFirstLater()
{
    co_await engine::NextFrame();
    Select(0);
}

// ----- Scrolling

void BackpackHUD::ScrollUp()
{
    ScrollByRows(-1);
}

void BackpackHUD::ScrollDown()
{
    ScrollByRows(1);
}

// Positive rows raise the content and so reveal later cells; negative ones lower it.
void BackpackHUD::ScrollByRows(float rows)
{
    if (!Scroll || !Scroll->Content())
        return;
    Scroll->SetVerticalNormalizedPosition(Scroll->VerticalNormalizedPosition());
    Transform& content = Scroll->Content()->GetTransform();
    // The row height is in the content's local units while the position is in world units, hence
    // the scale: a row of 75 at a scale of 0.5 moves by 37.5.
    content.SetPosition(content.Position() + Vector3(0, rows * ItemHeight() * content.WorldScale().y, 0));
    // An empty scroll lets the view clamp its content where the move left it.
    engine::PointerEventData still;
    Scroll->OnScroll(still);
}

// Vertical position 1 is the top for both the scrollbar and the view. The steps and the content
// size are refreshed before the view's position is set, because a normalized position depends on
// the content's height.
void BackpackHUD::ScrollToStart()
{
    if (!Scroll)
        return;
    if (Scroll->VerticalScrollbar())
        Scroll->VerticalScrollbar()->SetValue(1);
    ScrollStepsInvalidate();
    Scroll->SetNormalizedPosition({0, 1});
    if (View) {
        engine::RectTransform::Of(View->GetSceneObject()).SetAnchoredPosition({0, 0});
        if (_isInventory) {
            if (const Ref<engine::GridLayout> grid = View->GetSceneObject().GetComponent<engine::GridLayout>()) {
                // Half the width for each cell lets two columns fill the list; the cell height
                // stays as authored.
                const float half = engine::RectTransform::Of(View->GetSceneObject()).Width() / 2;
                grid->SetCellSize({half, grid->CellSize().y});
            }
        }
    }
}

void BackpackHUD::ScrollStepsInvalidate()
{
    if (!Scroll || !Scroll->VerticalScrollbar())
        return;
    // Each cell beyond the sixth adds a step: 9 cells give 3, and 6 or fewer give 0.
    Scroll->VerticalScrollbar()->SetNumberOfSteps(std::max(0, static_cast<int>(ShownSlots().size()) - VisibleRows));
    InvalidateSizeBound();
    Scroll->SetNormalizedPosition(Scroll->NormalizedPosition());
}

// ----- The barter screen's paired resizes

void BackpackHUD::Init()
{
    // The authored size is taken once, before the first resize. The two methods below compare
    // against it, so reading it again later would make a changed height the new base.
    if (_inited || !_scrollRect)
        return;
    _scrollSize = _scrollRect->Size();
    _inited = true;
}

// A negative y shrinks the list from its authored height and a positive one grows it back. From
// 500 with y = -100 it becomes 400 + ShadowHeight, and y = 100 then returns it to 500. The height
// checks ignore a second shrink in a row, and a growth when the list is already at full height.
void BackpackHUD::SetRightBackpackScrollSize(float y)
{
    Init();
    if (!_scrollRect)
        return;
    const float height = _scrollRect->Height();
    if (y > 0 && height < _scrollSize.y)
        _scrollRect->SetSize(engine::Vertical, height + y - ShadowHeight);
    else if (y < 0 && height == _scrollSize.y)
        _scrollRect->SetSize(engine::Vertical, height + y + ShadowHeight);
}

// The mirror of the method above: this list grows from its authored height on a positive y and
// shrinks back on a negative one. From 300 with y = 100 it becomes 400, and y = -100 restores 300.
// Repeating either step has no effect.
void BackpackHUD::SetTradeBackpackScrollSize(float y)
{
    Init();
    if (!_scrollRect)
        return;
    const float height = _scrollRect->Height();
    if ((y < 0 && height > _scrollSize.y) || (y > 0 && height == _scrollSize.y))
        _scrollRect->SetSize(engine::Vertical, height + y);
}

// ----- Lifecycle

void BackpackHUD::OnDisable()
{
    // Filters last only while the list is enabled, so it opens again with none set.
    _filters.clear();
}

void BackpackHUD::OnDestroy()
{
    _filters.clear();
    // Drops the subscribers along with the list, so that the events no longer hold their handlers.
    OnItemAdded.Clear();
    OnItemRemoved.Clear();
    OnItemSelected.Clear();
}

} // namespace Zelk

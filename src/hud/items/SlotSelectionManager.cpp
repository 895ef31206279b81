/*
 * Moves one selection cursor over groups of item cells, kept in the order in which they were
 * added. A step to the side first tries the cell's own group and then the nearest group that holds
 * an item; steps up and down wrap inside the group. Each group remembers its last index, which
 * counts into the cells of GetSlots and must be checked against a fresh list, since items come and
 * go. Around an action that may remove a cell, Preaction must run first and SelectionAfterAction
 * after it.
 */
#include "hud/items/SlotSelectionManager.h"

#include "hud/items/BackpackHUD.h"
#include "hud/items/InventorySlot.h"

#include <algorithm>

namespace Zelk {

namespace {

using Slots = std::vector<Ref<InventorySlot>>;

int IndexOf(const Slots& slots, const Ref<InventorySlot>& cell)
{
    if (!cell)
        return -1;
    const auto found = std::find(slots.begin(), slots.end(), cell);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

void Deselect(const Ref<InventorySlot>& cell)
{
    if (cell)
        cell->Deselect();
}

Ref<InventorySlot> At(const Slots& slots, int index)
{
    return slots[static_cast<std::size_t>(index)];
}

} // namespace

// ----- One group

Slots SlotSelectionManager::SlotContainer::GetSlots() const
{
    if (slotHolder)
        return slotHolder->GetAllSlots();
    Slots withItems;
    for (const Ref<InventorySlot>& cell : slotList) {
        if (cell && cell->HasItem())
            withItems.push_back(cell);
    }
    return withItems;
}

// Reading the selection needs the empty cells too: a fixed cell whose item has just gone may still
// be the selected one.
Slots SlotSelectionManager::SlotContainer::GetSlotsWithEmpty() const
{
    if (!slotList.empty())
        return slotList;
    return slotHolder ? slotHolder->GetAllSlots() : Slots{};
}

// At least 1, because the moves divide by it. A fixed set counts as one column, so a step to the
// side always leaves it.
int SlotSelectionManager::SlotContainer::GetColomnCount() const
{
    return slotHolder ? std::max(1, slotHolder->Column) : 1;
}

// A list may show cells without items; such a group counts as empty and is skipped by sideways
// moves.
bool SlotSelectionManager::SlotContainer::HasSlot() const
{
    const Slots slots = GetSlots();
    return std::any_of(slots.begin(), slots.end(), [](const Ref<InventorySlot>& cell) { return cell->HasItem(); });
}

// ----- Groups

void SlotSelectionManager::Clear()
{
    allSlots.clear();
    lastSlot = nullptr;
    actionContainerIdx = -1;
    actionItemIdx = -1;
}

void SlotSelectionManager::AddLeft(const Ref<BackpackHUD>& list)
{
    allSlots.push_back({.slotList = {}, .slotHolder = list});
}

void SlotSelectionManager::AddLeft(const Ref<InventorySlot>& cell)
{
    allSlots.push_back({.slotList = {cell}, .slotHolder = nullptr});
}

void SlotSelectionManager::AddLeft(const std::vector<Ref<InventorySlot>>& cells)
{
    allSlots.push_back({.slotList = cells, .slotHolder = nullptr});
}

// Searches the cells of GetSlots, so a null cell or an emptied fixed one gives -1, and the moves
// then leave the cursor alone.
int SlotSelectionManager::FindContainer(const Ref<InventorySlot>& cell) const
{
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        if (IndexOf(allSlots[i].GetSlots(), cell) >= 0)
            return static_cast<int>(i);
    }
    return -1;
}

Ref<InventorySlot> SlotSelectionManager::GetSelected() const
{
    for (const SlotContainer& group : allSlots) {
        for (const Ref<InventorySlot>& cell : group.GetSlotsWithEmpty()) {
            if (cell && cell->IsSelected())
                return cell;
        }
    }
    return nullptr;
}

// ----- Moves

bool SlotSelectionManager::SelectRightWithin(SlotContainer& group, const Ref<InventorySlot>& cell)
{
    const Slots slots = group.GetSlots();
    const int columns = group.GetColomnCount();
    const int p = IndexOf(slots, cell);
    const int n = static_cast<int>(slots.size());
    // The last column and the last cell end the row. With 4 columns and 6 cells, index 4 moves to
    // 5, while 3 and 5 return false and let the caller try the next group.
    if (columns == 1 || p < 0 || p % columns == columns - 1 || p + 1 >= n)
        return false;
    cell->Deselect();
    At(slots, p + 1)->Select();
    group.lastSelectedIdx = p + 1;
    return true;
}

bool SlotSelectionManager::SelectLeftWithin(SlotContainer& group, const Ref<InventorySlot>& cell)
{
    const Slots slots = group.GetSlots();
    const int columns = group.GetColomnCount();
    const int p = IndexOf(slots, cell);
    if (columns == 1 || p < 0 || p % columns == 0)
        return false;
    cell->Deselect();
    At(slots, p - 1)->Select();
    group.lastSelectedIdx = p - 1;
    return true;
}

void SlotSelectionManager::SelectAcross(const Ref<InventorySlot>& cell, int step)
{
    const int from = FindContainer(cell);
    if (from < 0)
        return;
    SlotContainer& own = allSlots[static_cast<std::size_t>(from)];
    if (step > 0 ? SelectRightWithin(own, cell) : SelectLeftWithin(own, cell))
        return;
    const int count = static_cast<int>(allSlots.size());
    int target = from + step;
    // Passes over groups without items. There is no wrap at either end: when none is left, the
    // cell keeps its selection, which is why it is deselected only after this search.
    while (target >= 0 && target < count && !allSlots[static_cast<std::size_t>(target)].HasSlot())
        target += step;
    if (target < 0 || target >= count)
        return;
    cell->Deselect();
    SlotContainer& group = allSlots[static_cast<std::size_t>(target)];
    const Slots slots = group.GetSlots();
    // The remembered index may be unset or past the end of a list that has shrunk. Index 0 is then
    // valid, since the target group holds at least one item.
    if (group.lastSelectedIdx < 0 || group.lastSelectedIdx >= static_cast<int>(slots.size()))
        group.lastSelectedIdx = 0;
    At(slots, group.lastSelectedIdx)->Select();
    // The list brings the newly selected row into view, wherever it is, so that the cursor never leaves the screen.
    if (group.slotHolder)
        group.slotHolder->Select(group.lastSelectedIdx);
}

void SlotSelectionManager::SelectRight(const Ref<InventorySlot>& cell)
{
    SelectAcross(cell, 1);
}

void SlotSelectionManager::SelectLeft(const Ref<InventorySlot>& cell)
{
    SelectAcross(cell, -1);
}

// The caller must have set an index that lies within the group's current cells; it is not checked
// here.
void SlotSelectionManager::SelectStored(int groupIndex)
{
    SlotContainer& group = allSlots[static_cast<std::size_t>(groupIndex)];
    const Slots slots = group.GetSlots();
    At(slots, group.lastSelectedIdx)->Select();
    if (group.slotHolder)
        group.slotHolder->Select(group.lastSelectedIdx);
}

void SlotSelectionManager::SelectDown(const Ref<InventorySlot>& cell)
{
    const int g = FindContainer(cell);
    if (g < 0)
        return;
    SlotContainer& group = allSlots[static_cast<std::size_t>(g)];
    const Slots slots = group.GetSlots();
    const int n = static_cast<int>(slots.size());
    const int c = group.GetColomnCount();
    const int p = IndexOf(slots, cell);
    cell->Deselect();
    // With 10 cells in 4 columns, index 5 moves to 9. Index 6 would reach 10, which is past the
    // end, so it wraps to 6 % 4 = 2, the top of its column.
    if (p + c < n) {
        group.lastSelectedIdx = p + c;
    } else {
        const int wrapped = p % c;
        group.lastSelectedIdx = wrapped < n ? wrapped : 0;
    }
    SelectStored(g);
}

void SlotSelectionManager::SelectUp(const Ref<InventorySlot>& cell)
{
    const int g = FindContainer(cell);
    if (g < 0)
        return;
    SlotContainer& group = allSlots[static_cast<std::size_t>(g)];
    const Slots slots = group.GetSlots();
    const int n = static_cast<int>(slots.size());
    const int c = group.GetColomnCount();
    const int p = IndexOf(slots, cell);
    cell->Deselect();
    // From the top row the cursor goes to the very last cell, whatever the column: with 10 cells
    // in 4 columns, 6 moves to 2, but 2 moves to 9.
    group.lastSelectedIdx = p >= c ? p - c : n - 1;
    SelectStored(g);
}

// Takes the first group that has cells, in the order of adding. When all are empty, nothing stays
// selected.
void SlotSelectionManager::SelectFirstItem(bool scroll)
{
    Deselect(GetSelected());
    for (SlotContainer& group : allSlots) {
        const Slots slots = group.GetSlots();
        if (slots.empty())
            continue;
        slots.front()->Select();
        group.lastSelectedIdx = 0;
        if (scroll && group.slotHolder)
            group.slotHolder->SelectOnStart();
        return;
    }
}

void SlotSelectionManager::SelectFirstItem(const Ref<BackpackHUD>& list)
{
    const auto group = std::find_if(allSlots.begin(), allSlots.end(),
                                    [&](const SlotContainer& each) { return list && each.slotHolder == list; });
    Deselect(GetSelected());
    if (group == allSlots.end()) {
        SelectFirstItem(true);
        return;
    }
    const Slots slots = group->GetSlots();
    if (slots.empty()) {
        SelectFirstItem(true);
        return;
    }
    slots.front()->Select();
    group->lastSelectedIdx = 0;
    list->Select(0);
    list->SelectOnStart();
}

// Works on whole lists: groups of fixed cells keep their selection, and a null list deselects in
// every list.
void SlotSelectionManager::DeselectAllExceptOne(const Ref<InventorySlot>&, const Ref<BackpackHUD>& list)
{
    for (const SlotContainer& group : allSlots) {
        if (group.slotHolder && group.slotHolder != list)
            group.slotHolder->DeselectCurrent();
    }
}

// ----- Around an action

void SlotSelectionManager::Preaction(const Ref<InventorySlot>& cell)
{
    lastSlot = cell;
    actionItemIdx = -1;
    // The position is taken now because the cell may be gone after the action. A cell in no group
    // leaves both indexes at -1, which turns SelectionAfterAction into a no-op.
    actionContainerIdx = FindContainer(cell);
    if (actionContainerIdx >= 0)
        actionItemIdx = IndexOf(allSlots[static_cast<std::size_t>(actionContainerIdx)].GetSlots(), cell);
}

void SlotSelectionManager::SelectionAfterAction()
{
    if (actionContainerIdx < 0 || actionItemIdx < 0)
        return;
    if (lastSlot) {
        lastSlot->Deselect();
        lastSlot = nullptr;
    } else {
        // The indexes outlive the first call, so a second one after the same Preaction gets here
        // and clears whatever is selected by then.
        Deselect(GetSelected());
    }
    if (actionContainerIdx >= static_cast<int>(allSlots.size()))
        return;
    SlotContainer& group = allSlots[static_cast<std::size_t>(actionContainerIdx)];
    const Slots slots = group.GetSlots();
    const int n = static_cast<int>(slots.size());
    if (n == 0) {
        SelectFirstItem(true);
        return;
    }
    // The cursor stays at its old index, where the next item has moved up, or falls back to the
    // new last cell: index 4 of 5 becomes 3 once 4 are left.
    group.lastSelectedIdx = std::min(actionItemIdx, n - 1);
    At(slots, group.lastSelectedIdx)->Select();
}

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Zelk {

class BackpackHUD;
class InventorySlot;

/// The cursor of gamepad play over the item cells of the open item screen. Screens register their groups of cells
/// from left to right.
class SlotSelectionManager {
public:
    /// One group: a scrolling list, or a fixed set of cells.
    struct SlotContainer {
        std::vector<Ref<InventorySlot>> slotList;
        Ref<BackpackHUD> slotHolder;
        int lastSelectedIdx = -1;

        /// The cells the cursor stops on: a list's shown cells, or the fixed cells that hold an item.
        std::vector<Ref<InventorySlot>> GetSlots() const;
        std::vector<Ref<InventorySlot>> GetSlotsWithEmpty() const;
        int GetColomnCount() const;
        bool HasSlot() const;
    };

    void Clear();
    void AddLeft(const Ref<BackpackHUD>& list);
    void AddLeft(const Ref<InventorySlot>& cell);
    void AddLeft(const std::vector<Ref<InventorySlot>>& cells);
    int FindContainer(const Ref<InventorySlot>& cell) const;
    Ref<InventorySlot> GetSelected() const;
    void SelectRight(const Ref<InventorySlot>& cell);
    void SelectLeft(const Ref<InventorySlot>& cell);
    void SelectDown(const Ref<InventorySlot>& cell);
    void SelectUp(const Ref<InventorySlot>& cell);
    void SelectFirstItem(bool scroll);
    void SelectFirstItem(const Ref<BackpackHUD>& list);
    void DeselectAllExceptOne(const Ref<InventorySlot>& cell, const Ref<BackpackHUD>& list);
    /// Remembers the cell and where it is, before an action on it.
    void Preaction(const Ref<InventorySlot>& cell);
    /// Puts the cursor on a sensible cell after the action.
    void SelectionAfterAction();

    const std::vector<SlotContainer>& Groups() const { return allSlots; }

private:
    bool SelectRightWithin(SlotContainer& group, const Ref<InventorySlot>& cell);
    bool SelectLeftWithin(SlotContainer& group, const Ref<InventorySlot>& cell);
    /// Selects the group's stored cell and brings it into view.
    void SelectStored(int groupIndex);
    void SelectAcross(const Ref<InventorySlot>& cell, int step);

    std::vector<SlotContainer> allSlots;
    int actionContainerIdx = -1;
    int actionItemIdx = -1;
    Ref<InventorySlot> lastSlot;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/ItemMenuHUD.h"

#include <cstdint>
#include <optional>

namespace Zelk {

class BackpackHUD;
class CharacterComponent;
class Entity;
class Inventory;
class InventoryDropZone;
class InventorySlot;
class Item;

/// The older loot screen, between the looter and a pocket: the current party member's inventory on the left, a
/// container's or a character's on the right. Moving things may get the player caught red-handed, which closes it.
/// The inventories belong to their holders, who keep them while the screen is shown.
class PocketHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<PocketHUD>& type);

    /// Told once, when the screen closes, which inventory was the pocket.
    using PocketEnded = Action<Inventory&>;

    /// The mark of a stolen thing, in its `fraction`.
    static constexpr std::string_view StolenMark = "_stolen_";
    /// What closing the screen costs in a battle turn.
    static constexpr int CloseCost = 4;

    /// `steal` picks pockets; `fraction` owns what lies on the right, and its members are the witnesses.
    void Show(Inventory& leftInventory, Inventory& rightInventory, bool steal, const std::string& fraction,
              const PocketEnded& notify);
    /// Dismisses an open count dialog; costs the action points, tells the opener, and forgets both inventories.
    void Close();
    bool IsShown() const;
    bool IsStealMode() const { return _steal; }
    const std::string& Fraction() const { return _fraction; }

    /// The take-all button.
    void TakeAll();
    /// Everything from the right into the left, outside steal mode; false when caught or when something stayed.
    bool TryTakeAll();

    /// Moves a cell's stack into the left list, or into the right, through the count dialog.
    void OnDropLeftZone(const Ref<InventorySlot>& slot);
    void OnDropRightZone(const Ref<InventorySlot>& slot);
    /// The count dialog's answer for a stack that lies in one of the lists. Nothing once the screen has closed or the
    /// stack has left its list meanwhile; 0 or less only redraws.
    void MoveStack(const Shared<Item>& item, bool toLeft, int count);
    /// Gives a cell's stack to another member of the party, through the count dialog.
    void OnTeammateTabItemDrop(const Ref<InventorySlot>& slot, int characterIndex);
    /// The count dialog's answer for a gift to a party member; the same guards as `MoveStack`.
    void GiveStack(const Shared<Item>& item, bool fromLeft, int characterIndex, int count);
    void BeginItemDrag(const Ref<InventorySlot>&) {}

    void BeginItemMenu(ItemMenuHUD::MenuType& menu, const Ref<InventorySlot>& slot);
    void EndItemMenu(ItemMenuHUD::MenuType menu, const Ref<InventorySlot>& slot);

    /// True when the player was caught moving the item, which has closed the screen. `steal` is true when the item
    /// goes to the player's side.
    bool CheckRedhanded(const Shared<Item>& item, bool steal);
    /// True when the cell's item is a `T` of the right list and the player is caught using it.
    template<class T>
    bool CheckRedhandedUse(const Ref<InventorySlot>& slot);
    /// Joins a stack of the inventory, or takes a cell of its own. Always true.
    bool DropItemToBackpack(BackpackHUD* backpack, Inventory& inventory, const Shared<Item>& item);

    void UseConsumable(const Ref<InventorySlot>& slot);
    void UseExplosive(const Ref<InventorySlot>& slot);
    void UseMemo(const Ref<InventorySlot>& slot);
    void UnloadAmmo(const Ref<InventorySlot>& slot);
    /// One piece of the cell's stack goes; the cell goes with the last.
    void RemoveItem(const Ref<InventorySlot>& slot);

    /// By `Inventory.SortMode`.
    void SortLeft(int mode);
    void SortRight(int mode);

    void InvalidateCharacter() override;
    void Invalidate();
    /// Writes the prototype's description to the game log.
    void ShowItemDesc(const Shared<Entity>& item);

    Inventory* LeftInventory() const { return mLeftInventory; }
    Inventory* RightInventory() const { return mRightInventory; }

    Ref<BackpackHUD> LeftBackpack;
    Ref<BackpackHUD> RightBackpack;
    Ref<InventoryDropZone> LeftDropZone;
    Ref<InventoryDropZone> RightDropZone;
    /// Shown only outside steal mode.
    Ref<SceneObject> takeAll;
    AudioClipRef _soundTakeAll;
    AudioClipRef _soundClose;

protected:
    void Update() override;
    void OnDisable() override;

private:
    /// The drop zones, once the screen first opens: it may start out inactive.
    void Bind();
    /// A level switch, the player's death or another item screen closes this one.
    bool ShouldGiveWay() const;
    Inventory* SideInventory(bool left) const { return left ? mLeftInventory : mRightInventory; }
    BackpackHUD* SideList(bool left) const;
    /// Left for the left list's cells, right for the right list's; none for any other cell.
    std::optional<bool> SideOf(const InventorySlot& slot) const;
    /// Whether the screen is still open and the stack still lies on that side.
    bool StillThere(const Shared<Item>& item, bool left) const;
    /// The whole stack, or a copy of part of it.
    static Shared<Item> Portion(const Shared<Item>& item, int count);
    void TakeOut(const Shared<Item>& item, const Shared<Item>& portion, bool fromLeft);
    void AskCount(const Shared<Item>& item, const Action<int>& answer);
    void ShowLists();
    void RegisterSelection(bool selectFirst);
    void PlaySound(const AudioClipRef& clip) const;

    PocketEnded PocketEndedNotify;
    bool _steal = false;
    std::string _fraction;
    Inventory* mLeftInventory = nullptr;
    Inventory* mRightInventory = nullptr;
    /// Whether the left side is a member picked by the party switch, rather than the opener's choice.
    bool _leftIsMember = false;
    Ref<CharacterComponent> _leftMember;
    bool _shown = false;
    bool _pushedCanvas = false;
    bool _bound = false;
    /// Counts the showings, so that a late answer of a dialog is known for what it is.
    std::uint32_t _showing = 0;
};

} // namespace Zelk

#pragma once

#include "hud/barter/BarterHUD.h"

namespace Zelk {

class Explosive;
class Consumable;

/// What the barter screen asks of its mode. Every slot holds a function; the base fills each with a default and the
/// two modes replace some of them.
struct BarterHUD::BarterPocketState : Utils::State<DataPointer, BarterHUD*, Mode> {
    NESTED_NAMED_ENUM(ResultFlags, None = 0, Failure = 1, Success = 2, Close = 4);
    NESTED_FLAG_ENUM(ResultFlags);

    using Data = BarterPocketData;
    using Slot = Ref<InventorySlot>;

    BarterPocketState();
    virtual ~BarterPocketState() = default;

    std::function<void(Data&, BarterHUD&)> onShow;
    std::function<void(Data&, BarterHUD&)> onClose;
    std::function<ItemMenuHUD::MenuType(ItemMenuHUD::MenuType, const Slot&, Data&, BarterHUD&)> onBeginItemMenu;
    std::function<bool(ItemMenuHUD::MenuType, const Slot&, Data&, BarterHUD&)> onEndItemMenu;
    std::function<ResultFlags(Data&, BarterHUD&)> onTrade;
    std::function<bool(const Slot&, Data&, BarterHUD&)> onTeammateTabItemDrop;
    std::function<bool(const Slot&, const Ref<BackpackHUD>&, Data&, BarterHUD&)> onDropToBackpack;
    std::function<void(Data&, BarterHUD&, int)> setDiscount;
    std::function<void(Data&, BarterHUD&, int)> setTraderLevel;
    std::function<void(const Slot&, Data&)> invalidateCostSlot;
    std::function<void(Data&, BarterHUD&)> invalidateCost;
    std::function<bool(Data&, BarterHUD&)> cabBeDone;

    /// Adds Unload for a loaded weapon whose rounds may be taken out.
    static ItemMenuHUD::MenuType TryAddUnloadMenuItem(ItemMenuHUD::MenuType menu, const Slot& slot);
};

/// Trading: every cell and both offers priced from the player's Barter skill, the trader's level and the discount;
/// the trade goes through when the player's offer is worth at least the trader's.
struct BarterHUD::BarterState : BarterPocketState {
    BarterState();

    /// The price of `count` units of unit cost `cost`, adjusted by `sale` percent: rounded up when buying (`upTo`),
    /// down when selling, and never below one per unit of anything that costs something.
    static int CalcDiscount(int cost, int count, int sale, bool upTo);
    static int CalcCostItem(const Item& item, int sale, bool upTo, const BarterData& data);
    static int CalcCost(const Inventory& inventory, int sale, bool upTo, const BarterData& data);
    static int GetSellDiscount(const BarterData& data);
    static int GetBuyDiscount(const BarterData& data);
    static int CalcSellCost(const Inventory& inventory, const BarterData& data);
    static int CalcBuyCost(const Inventory& inventory, const BarterData& data);
    static void InvalidateCostSlot(const Slot& slot, const BarterData& data);
    static void InvalidateCost(const Inventory* leftTradeInventory, const Inventory* rightTradeInventory,
                               engine::Label* leftCostText, engine::Label* rightCostText, const BarterData& data);
    static void InvalidateCostText(engine::Label* text, int cost, const BarterData& data);
    /// The text a total is written as; the total is its second word.
    static std::string CostText(int cost);

private:
    static void OnStateEnter(const DataPointer& data, BarterHUD* hud);
    static ResultFlags OnTrade(BarterData& data, BarterHUD& hud);
};

/// Looting and picking pockets: no prices, a red-handed check on every move, action points for every trade press,
/// and a take-all button.
struct BarterHUD::PocketState : BarterPocketState {
    /// The fraction text of stolen goods.
    static constexpr std::string_view StolenMark = "_stolen_";

    PocketState();

    /// True when the player was caught; the screen is closed by then.
    static bool CheckRedHanded(const Shared<Item>& item, bool steal, const PocketData& data, BarterHUD& hud);
    /// Using a thing of the pocket or of an offer box is checked as taking it; using one's own never is.
    template<class T>
    static bool CheckRedHandedUse(const Slot& slot, const PocketData& data, BarterHUD& hud);
    static ItemMenuHUD::MenuType BeginItemMenu(ItemMenuHUD::MenuType menu, const Slot& slot, const PocketData& data);
    static bool EndItemMenu(ItemMenuHUD::MenuType menu, const Slot& slot, const PocketData& data, BarterHUD& hud);
    static void UseConsumable(const Slot& slot, BarterHUD& hud);
    static void UseExplosive(const Slot& slot);
    static void UseMemo(const Slot& slot);
    /// While stealing, marks what moves out of a list of the pocket's side as stolen goods.
    static void MarkTaken(Item& moved, InventorySlot::LocationType from, const PocketData& data);
    /// Takes one used unit away from the list and inventory the cell lies in.
    static void RemoveItem(const Slot& slot, BarterHUD& hud);
    static bool CanBeDone(const PocketData& data, BarterHUD& hud);

private:
    static void OnStateEnter(const DataPointer& data, BarterHUD* hud);
    static ResultFlags OnTrade(PocketData& data, BarterHUD& hud);
    static bool OnDropToBackpack(const Slot& slot, const Ref<BackpackHUD>& destination, PocketData& data,
                                 BarterHUD& hud);
    static bool OnTeammateTabItemDrop(const Slot& slot, PocketData& data, BarterHUD& hud);
};

} // namespace Zelk

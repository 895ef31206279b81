/*
 * Moves items between pockets, chests, interactive objects and the ground, and turns over a
 * trader's stock. The looting nodes first resolve where things go, then empty the source and add
 * to the destination; without a destination, what is taken is discarded. Item lists are copied
 * before the loops that alter an inventory, and code that sets a stack's count directly
 * invalidates the inventory's weight afterwards. The trader node keeps one purse through its
 * steps: spend, sell for money, then let further units go for half price or nothing.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "scenario/nodes/trade/TradeNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

/// What is worth less than this, and every note, is left on the ground by those who take only what pays.
constexpr int CheapStackValue = 50;

Shared<ItemProto> MoneyPrototype()
{
    // Null when there is no game or no money prototype; callers that must have money wrap the call
    // in Require.
    const Ref<Game>& game = Game::World();
    return game ? game->m_MoneyProto.Get() : nullptr;
}

bool IsMoney(const Item& item, const Shared<ItemProto>& money)
{
    // The null check matters: without it, an item that has no prototype would compare equal to
    // missing money.
    return money && item.Prototype() == money;
}

int UnitCost(const Item& item)
{
    const Shared<ItemProto> proto = item.Prototype();
    return proto ? proto->Cost : 0;
}

/// An integer from `low` to `high`, both included.
int UniformInt(int low, int high)
{
    // Random::Range excludes its upper bound, as its use for indexes below shows, so one is added
    // to make `high` reachable.
    return Random::Range(low, high + 1);
}

void NotifyIfPlayer(const Character& character)
{
    // Other characters cause no HUD update, and the player's is skipped while there is no HUD.
    if (character.IsPlayer())
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->NotifyInventoryUpdate();
}

Inventory* StoreOf(const SceneObject& object)
{
    // Either the component or its state may be absent, and both give null. The pointer is
    // borrowed: the state owns the inventory.
    if (const Ref<InteractiveComponent> interactive = object.GetComponent<InteractiveComponent>())
        if (const Shared<Interactive> state = interactive->interactive())
            return &state->Inventory();
    return nullptr;
}

Inventory* ChestOf(const SceneObject& object)
{
    if (const Ref<ChestComponent> chest = object.GetComponent<ChestComponent>())
        if (const Shared<Chest> state = chest->chest())
            return &state->Inventory();
    return nullptr;
}

Inventory* PocketsOf(const SceneObject& object)
{
    if (const Ref<CharacterComponent> character = object.GetComponent<CharacterComponent>())
        if (const Shared<Character> record = character->GetCharacter())
            return &record->GetInventory();
    return nullptr;
}

/// The node's "inventoryObject": none when it is empty; a name that finds nothing, or an object without a store, is
/// a broken script.
Inventory* Destination(const std::string& name, bool withChest)
{
    // Null here means that the script names no destination, which callers take as "discard", not
    // as an error.
    if (name.empty())
        return nullptr;
    // Only an object that is about in the level takes things in.
    const Ref<SceneObject> object = engine::Scene::Find(name);
    if (!object)
        throw std::runtime_error("there is no object \"" + name + "\" to put things into");
    // The order decides when an object has several stores: the interactive one wins, then the
    // chest if the caller allows it, then a character's pockets.
    Inventory* store = StoreOf(*object);
    if (!store && withChest)
        store = ChestOf(*object);
    if (!store)
        store = PocketsOf(*object);
    if (!store)
        throw std::runtime_error(object->Path() + " has nothing to put things into");
    return store;
}

/// A name that begins with "$" is expanded first.
template<class Node>
class NamesObjects : public Node {
protected:
    std::string NameOf(const std::string& name) const { return name.starts_with('$') ? this->Expand(name) : name; }
};

class InventoryLootNode final : public NamesObjects<FindMultipleObjectsNode> {
public:
    NESTED_NAMED_ENUM(LootType, All, AllAndHalfMoney, AllButArmor, AllButArmorAndHalfMoney, HandItem, Backpack,
                      RandomItem, AllAndGround, ClearChest, AllExpensiveOtherDrop, RandomItemToMoney);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindMultipleObjectsNode::DescribeKeys(keys);
        keys.WhenPresent("lootType", lootType).WhenPresent("inventoryObject", inventoryObject);
    }

private:
    void Start() override
    {
        // Resolved before the targets are looked up, so a broken destination name stops the node
        // while everyone still has their things.
        Inventory* const destination = Destination(NameOf(inventoryObject), false);
        // DropCheap takes the destination by reference, so this mode cannot run without one.
        if (lootType == LootType::AllExpensiveOtherDrop)
            Require(destination, "place named by \"inventoryObject\" for what is worth keeping");
        std::vector<Ref<SceneObject>> looted;
        GetObjects(looted);
        for (const Ref<SceneObject>& object : looted) {
            if (object)
                Loot(*object, destination);
        }
    }

    void Loot(SceneObject& object, Inventory* destination) const
    {
        const Ref<CharacterComponent> component = object.GetComponent<CharacterComponent>();
        const Shared<Character> character = component ? component->GetCharacter() : nullptr;
        // Here the chest is required and the character optional; in the other modes it is the
        // reverse. The destination is not used, as the contents are simply cleared.
        if (lootType == LootType::ClearChest) {
            if (character)
                NotifyIfPlayer(*character);
            Require(ChestOf(object), "chest on " + object.Path())->Clear();
        } else {
            Require(character, "character on " + object.Path());
            // Strip adds the items to the destination and then clears the pockets, so looting into
            // the same inventory would destroy everything.
            if (destination == &character->GetInventory())
                Fail(object.Path() + " cannot be looted into its own pockets");
            NotifyIfPlayer(*character);
            Strip(*character, destination);
            // Runs once for each looted object and covers the items of the scene, not just those
            // near the character.
            if (lootType == LootType::AllAndGround)
                ClearGround();
            if (lootType == LootType::AllExpensiveOtherDrop)
                DropCheap(*component, *destination);
        }
        // Equipment slots may have been emptied above, so the character is told to refresh them,
        // whichever mode ran.
        if (component)
            component->InvalidateAllSlots(true);
    }

    bool TakesHalfMoney() const
    {
        return lootType == LootType::AllAndHalfMoney || lootType == LootType::AllButArmorAndHalfMoney;
    }

    // The modes that answer no, such as HandItem and RandomItem, take their one thing in Strip and
    // leave the rest of the pockets alone.
    bool TakesPockets() const
    {
        switch (lootType) {
        case LootType::All:
        case LootType::AllAndHalfMoney:
        case LootType::AllButArmor:
        case LootType::AllButArmorAndHalfMoney:
        case LootType::Backpack:
        case LootType::AllAndGround:
        case LootType::AllExpensiveOtherDrop:
            return true;
        default:
            return false;
        }
    }

    bool TakesArmor() const
    {
        // Consulted only by StripEquipment, so a yes for modes that never get there has no effect.
        return lootType != LootType::AllButArmor && lootType != LootType::AllButArmorAndHalfMoney;
    }

    void Strip(Character& character, Inventory* destination) const
    {
        // Only the modes that handle money demand the prototype; the others work without one.
        const Shared<ItemProto> money = TakesHalfMoney() || lootType == LootType::RandomItemToMoney
                                            ? Require(MoneyPrototype(), "money prototype")
                                            : nullptr;
        Inventory& pockets = character.GetInventory();
        // Measured before the pockets are cleared. The division rounds down: from a purse of 7,
        // half is 3, so the character and the destination get 3 each and one coin is lost. From a
        // purse of 1, half is 0 and neither gets a coin.
        int half = 0;
        if (TakesHalfMoney())
            if (const Shared<Item> purse = pockets.FindSame(money.Get()))
                half = purse->Count() / 2;

        if (TakesPockets()) {
            // A copy: adding may merge stacks, and the list is cleared after.
            const std::vector<Shared<Item>> items = pockets.GetItems();
            for (const Shared<Item>& item : items) {
                // In the half-money modes the purse is held back, because both halves are created
                // anew below; passing it on too would pay the destination twice.
                if (destination && !(TakesHalfMoney() && IsMoney(*item, money)))
                    destination->Add(item, false);
            }
            pockets.Clear();
            // Backpack means the pockets alone: worn and held things stay on the character.
            if (lootType != LootType::Backpack)
                StripEquipment(character, destination);
        }
        if (half > 0) {
            // Must follow the clearing, which would wipe the character's share. Each side gets its
            // own stack, since one shared item could not carry two independent counts.
            pockets.Add(NewMoney(money, half), false);
            if (destination)
                destination->Add(NewMoney(money, half), false);
        }
        // The remainder keeps the index inside the slots whatever MainItemIndex holds.
        if (lootType == LootType::HandItem)
            Take(character.MainItem[static_cast<std::size_t>(character.MainItemIndex) % character.MainItem.size()],
                 destination);
        if (lootType == LootType::RandomItem || lootType == LootType::RandomItemToMoney)
            TakeRandom(pockets, money);
    }

    // Empties the equipment slots, both hands included; armour is the one piece that depends on
    // the mode.
    void StripEquipment(Character& character, Inventory* destination) const
    {
        Take(character.MainItem[0], destination);
        Take(character.MainItem[1], destination);
        if (TakesArmor())
            Take(character.Armor, destination);
        Take(character.Rucksack, destination);
        Take(character.Mask, destination);
        Take(character.Cap, destination);
    }

    template<class Slot>
    static void Take(Slot& slot, Inventory* destination)
    {
        if (!slot)
            return;
        if (destination)
            destination->Add(slot, false);
        // The slot is emptied even without a destination, so the item then leaves the game with
        // its last holder. This comes after Add, which still needs the slot's item.
        slot = nullptr;
    }

    /// One entry of the pockets is cut down; what is cut off is gone.
    void TakeRandom(Inventory& pockets, const Shared<ItemProto>& money) const
    {
        if (pockets.IsEmpty())
            return;
        // Chosen by entry, not by unit: a stack of 50 is as likely to be picked as a single item.
        const Shared<Item> chosen = pockets.GetItems()[static_cast<std::size_t>(Random::Range(0, pockets.Count()))];
        const int count = chosen->Count();
        // A stack of 5 is left with 1 to 4 units, so it loses at least one and is never used up. A
        // single item has nothing to cut down; `left` then equals `count`, and the entry is
        // removed whole.
        const int left = count > 1 ? UniformInt(1, count - 1) : count;
        if (left == count)
            pockets.Remove(chosen);
        else
            chosen->SetCount(left);
        // Setting the count on the item bypasses the inventory, so its weight has to be marked
        // stale by hand.
        pockets.InvalidateWeight();
        // The pay is half the cost of one unit, however many were cut off: a cost of 30 gives 15
        // coins. A cost of 1 rounds down to 0, and no empty money stack is added.
        if (lootType == LootType::RandomItemToMoney)
            if (const int price = UnitCost(*chosen) / 2; price > 0)
                pockets.Add(NewMoney(money, price), false);
    }

    static void ClearGround()
    {
        for (const Ref<ItemComponent>& item : engine::Scene::FindAll<ItemComponent>()) {
            // Items are deactivated rather than destroyed, and those already inactive are passed
            // over.
            if (item && item->IsActiveAndEnabled())
                item->GetSceneObject().SetActive(false);
        }
    }

    /// What is not worth carrying lands at the looted character's feet; what cannot be laid down stays.
    static void DropCheap(CharacterComponent& looted, Inventory& destination)
    {
        // A copy, because the loop removes from the destination and may add back to it. It covers
        // everything there, including what the destination held before this looting.
        const std::vector<Shared<Item>> items = destination.GetItems();
        for (const Shared<Item>& item : items) {
            // The whole stack is weighed: 5 units at 10 make 50 and stay, 5 at 9 make 45 and are
            // dropped. A Memo is dropped whatever its value.
            if (!item.Is<Memo>() && item->Count() * UnitCost(*item) >= CheapStackValue)
                continue;
            destination.Remove(item);
            looted.DropItem(item);
            // An item without an ItemComponent after DropItem did not land in the scene, so it
            // goes back where it was taken from.
            if (!item->GetEntityComponent().As<ItemComponent>())
                destination.Add(item, false);
        }
    }

    static Shared<Item> NewMoney(const Shared<ItemProto>& money, int count)
    {
        // A new entity on each call, so its count can be set without touching another stack.
        Shared<Item> coins = money->CreateEntity().As<Item>();
        coins->SetCount(count);
        return coins;
    }

    LootType lootType = LootType::All;
    std::string inventoryObject;
};

/// Reads the entity record under "item", which names the prototype and the count.
class ItemRecordKey {
public:
    void Describe(NodeKeys& keys)
    {
        keys.Note("item");
        // Reading comes first: a source that has the key fills `item`. Otherwise the item is
        // written out, provided there is a target and something to write.
        if (const Json* source = keys.Source(); source && source->Has("item"))
            item = Entity::Load((*source)["item"]).As<Item>();
        else if (Json* target = keys.Target(); target && item)
            target->Set("item", Entity::Save(item));
    }

    Shared<Item> item;
};

class InventoryLootByProtoNode final : public NamesObjects<FindObjectNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("inventoryObject", inventoryObject);
        _item.Describe(keys);
    }

private:
    void Start() override
    {
        const Shared<Item> wanted = Require(_item.item, "item record in \"item\"");
        const Shared<Character> character =
            Require(RequireTarget<CharacterComponent>()->GetCharacter(), "character record");
        // Unlike InventoryLootNode, this node accepts a chest as the destination.
        Inventory* const destination = Destination(NameOf(inventoryObject), true);
        NotifyIfPlayer(*character);

        Inventory& pockets = character->GetInventory();
        const Shared<Item> entry = pockets.FindSame(*wanted);
        const int count = wanted->Count();
        // All or nothing: with 2 in the pockets and 3 wanted, nothing moves and the node ends
        // without an error.
        if (!entry || entry->Count() < count)
            return;
        Shared<Item> moved = entry;
        // An exact match moves the entry itself, so no empty stack is left behind.
        if (entry->Count() == count) {
            pockets.Remove(entry);
        } else {
            // Part of a stack needs a second item: with 10 held and 3 wanted, the entry drops to 7
            // and a clone carries 3. Moving the entry itself would leave both inventories sharing
            // one count.
            entry->SetCount(entry->Count() - count);
            pockets.InvalidateWeight();
            moved = entry->Clone().As<Item>();
            moved->SetCount(count);
        }
        // Without a destination the items are already out of the pockets and simply vanish.
        if (destination)
            destination->Add(moved, false);
    }

    std::string inventoryObject;
    ItemRecordKey _item;
};

class CharacterTakeLootNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("inventoryObject", inventoryObject);
    }

private:
    void Start() override
    {
        const Shared<Character> taker =
            Require(RequireTarget<CharacterComponent>()->GetCharacter(), "character record");
        // With no name given, the container is the object that owns this node.
        const Ref<SceneObject> container = inventoryObject.empty() ? sceneObject : engine::Scene::Find(inventoryObject);
        if (!container)
            Fail(inventoryObject.empty() ? "its owner is gone" : "there is no object \"" + inventoryObject + "\"");
        // Pockets are not tried here, so a character cannot serve as the container unless it also
        // has one of these stores.
        Inventory* source = StoreOf(*container);
        if (!source)
            source = ChestOf(*container);
        // An object without a store is treated like an empty one: there is nothing to take and no
        // error.
        if (!source || source->IsEmpty())
            return;
        NotifyIfPlayer(*taker);
        // Copied before Clear, which would otherwise empty the list that is about to be handed
        // over.
        const std::vector<Shared<Item>> items = source->GetItems();
        source->Clear();
        for (const Shared<Item>& item : items)
            taker->GetInventory().Add(item, false);
    }

    std::string inventoryObject;
};

/// A trader's stock turns over between visits: some goods are sold for money, a share of them leaves unpaid.
class GoodsAndMoneyNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("maxMoney", maxMoney)
            .Always("maxGoodsToMoney", maxGoodsToMoney)
            .WhenPresent("costPercent", costPercent)
            .WhenPresent("wantToSellPercent", wantToSellPercent);
    }

private:
    void Start() override
    {
        const Shared<Character> trader =
            Require(RequireTarget<CharacterComponent>()->GetCharacter(), "character record");
        const Shared<ItemProto> money = Require(MoneyPrototype(), "money prototype");
        Inventory& stock = trader->GetInventory();
        std::vector<Shared<Item>> goods = stock.GetItems();
        Shared<Item> purse = stock.FindSame(money.Get());
        // A stock that is empty or holds nothing but the purse has no goods to sell, so even the
        // spending is skipped.
        if (goods.empty() || (goods.size() == 1 && goods.front() == purse))
            return;

        // The share counts stock entries, the purse included, and rounds down: 20 percent of 12
        // entries is 2. With 4 entries it gives 0, which the next line raises to 1.
        const int share = wantToSellPercent * static_cast<int>(goods.size()) / 100;
        const int quota = share == 0 ? 1 : share;
        // Sales draw on a shared budget in list order, so a fixed order would favour the same
        // goods on each visit.
        Shuffle(goods);
        // The goods were listed earlier, so a purse made here is not among them; an existing one
        // is skipped by its prototype.
        if (!purse) {
            purse = money->CreateEntity().As<Item>();
            stock.Add(purse, false);
        }
        // Spending comes first, because it makes room under maxMoney for the sales that follow.
        Spend(*purse);
        std::vector<Shared<Item>> candidates;
        const int sold = SellForMoney(stock, goods, *purse, money, candidates);
        // The difference can be zero or negative when enough was sold for money; SellOff handles
        // that case.
        SellOff(stock, *purse, money, quota - sold, candidates);
        stock.InvalidateWeight();
    }

    static void Shuffle(std::vector<Shared<Item>>& items)
    {
        const int size = static_cast<int>(items.size());
        // Each position swaps with itself or a later one. Drawing from `i` onward, not from the
        // whole list, keeps the orders equally likely.
        for (int i = 0; i < size; ++i)
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(UniformInt(i, size - 1))]);
    }

    /// Between visits the trader spends part of a full purse.
    void Spend(Item& purse) const
    {
        // With maxMoney 1000 and maxGoodsToMoney 400, a purse of 900 exceeds 800 and loses between
        // 4 and 396. The second condition keeps the result from going below zero, as the loss is
        // less than maxGoodsToMoney.
        if (purse.Count() > maxMoney - maxGoodsToMoney / 2 && purse.Count() >= maxGoodsToMoney)
            purse.SetCount(purse.Count() - maxGoodsToMoney * UniformInt(1, 99) / 100);
    }

    // Multiplied before dividing, so that a percentage below 100 does not round to nothing: a cost
    // of 33 at 50 percent gives 16.
    int Price(const Item& item) const { return UnitCost(item) * costPercent / 100; }

    /// Units sold for their price while the budget and the purse allow; dearer ones become candidates for the
    /// unpaid sales after.
    int SellForMoney(Inventory& stock, const std::vector<Shared<Item>>& goods, Item& purse,
                     const Shared<ItemProto>& money, std::vector<Shared<Item>>& candidates) const
    {
        int budget = maxGoodsToMoney;
        int sold = 0;
        for (const Shared<Item>& entry : goods) {
            if (IsMoney(*entry, money))
                continue;
            // Taken once, because LoseUnit lowers the entry's count while the loop runs.
            const int units = entry->Count();
            for (int unit = 0; unit < units; ++unit) {
                // Each unit has an even chance of being offered at all.
                if (UniformInt(0, 1) != 1)
                    continue;
                const int price = Price(*entry);
                if (price > maxGoodsToMoney) {
                    // Pushed once per offered unit, so a large stack of dear goods can appear
                    // several times and is then more likely to be picked.
                    candidates.push_back(entry);
                } else if (price <= budget && purse.Count() + price <= maxMoney) {
                    purse.SetCount(purse.Count() + price);
                    ++sold;
                    budget -= price;
                    // The entry has left the stock with its last unit, so there is nothing more to
                    // offer from it.
                    if (LoseUnit(stock, entry))
                        break;
                }
            }
        }
        return sold;
    }

    void SellOff(Inventory& stock, Item& purse, const Shared<ItemProto>& money, int missing,
                 std::vector<Shared<Item>>& candidates) const
    {
        // Listed afresh, since the paid sales may have removed entries that the shuffled list
        // still names.
        const std::vector<Shared<Item>> now = stock.GetItems();
        const int size = static_cast<int>(now.size());
        if (size < 2)
            return;
        // With the quota met, or as large as the stock itself, at most one candidate is sold, and
        // only from a stock of four or more entries.
        if (missing <= 0 || missing >= size) {
            if (size >= 4 && !candidates.empty())
                SellOne(stock, purse, Pick(candidates));
            return;
        }
        std::vector<Shared<Item>> wares;
        // Serves only to show that something other than money exists; the loop below would not end
        // without it.
        std::copy_if(now.begin(), now.end(), std::back_inserter(wares),
                     [&](const Shared<Item>& item) { return !IsMoney(*item, money); });
        // Picking among the whole stock skips money; a stock of money alone has nothing to pick.
        if (!wares.empty()) {
            for (int pick = 0; pick < missing; ++pick) {
                Shared<Item> picked;
                do
                    picked = now[static_cast<std::size_t>(Random::Range(0, size))];
                while (IsMoney(*picked, money));
                // Random picks join the dear goods gathered earlier, and the sales below draw from
                // both.
                candidates.push_back(picked);
            }
        }
        if (candidates.empty())
            return;
        // The same candidate can be drawn again, even after its last unit has gone; SellOne then
        // does nothing, so fewer than `missing` units may leave.
        for (int sale = 0; sale < missing; ++sale)
            SellOne(stock, purse, Pick(candidates));
    }

    static const Shared<Item>& Pick(const std::vector<Shared<Item>>& items)
    {
        // The list must not be empty. The result refers into it, so the list has to stay unchanged
        // while the pick is in use.
        return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
    }

    /// Paid half the price when the purse can hold it; the unit leaves either way.
    void SellOne(Inventory& stock, Item& purse, const Shared<Item>& entry) const
    {
        // A candidate list keeps entries alive after they have left the stock, so a count of zero
        // is expected here.
        if (entry->Count() <= 0)
            return;
        // Dividing by 200 applies the percentage and the halving together: a cost of 30 at 100
        // percent brings 15.
        const int gain = UnitCost(*entry) * costPercent / 200;
        if (purse.Count() + gain <= maxMoney)
            purse.SetCount(purse.Count() + gain);
        LoseUnit(stock, entry);
    }

    /// True when that was the last unit, which takes the entry out of the stock.
    static bool LoseUnit(Inventory& stock, const Shared<Item>& entry)
    {
        entry->SetCount(entry->Count() - 1);
        if (entry->Count() > 0)
            return false;
        stock.Remove(entry);
        return true;
    }

    // The ceiling for sale proceeds: a sale that would lift the purse above it adds no money. A
    // purse that is already fuller is not cut down to it.
    int maxMoney = 0;
    // Serves both as the budget for paid sales in one run and as the base from which Spend takes
    // its percentage.
    int maxGoodsToMoney = 0;
    int costPercent = 100;
    int wantToSellPercent = 20;
};

} // namespace

void RegisterLootNodes()
{
    // The loot node classes are local to this file, so this list is where a new one gets
    // registered.
    ClassCreator::Register<InventoryLootNode, InventoryLootByProtoNode, CharacterTakeLootNode, GoodsAndMoneyNode>();
}

} // namespace Zelk

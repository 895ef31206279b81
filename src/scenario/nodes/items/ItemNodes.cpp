/*
 * Supplies the scenario nodes that add, remove, count, test and drop items in the stocks of
 * characters, chests and interactive objects. Most item nodes read an example item through
 * ItemKey; it stays with the node, and copies are what enter a stock. Removal runs through
 * RemoveFrom, which tries the character's own things, then the offer box of an open barter screen,
 * and then tells the player. InventorySetNode fills a stock from a whole list, and
 * CloseBackpackNode deals with the screens. The HUD can be absent, so it is checked before each
 * use.
 */
#include "scenario/nodes/items/ItemNodes.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/world/GroundObjectsZone.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <array>

namespace Zelk {

namespace {

constexpr std::string_view StolenFraction = "_stolen_";

// Stocks get a clone, so later changes to what a character holds do not reach the node's own item.
// Null stays null.
Shared<Item> CopyOf(const Shared<Item>& item)
{
    return item ? item->Clone().As<Item>() : nullptr;
}

// Gives an empty caption, not a failure, for an item without a prototype.
std::string ItemCaption(const Item& item)
{
    const Shared<ItemProto> prototype = item.Prototype();
    return prototype ? prototype->Caption() : "";
}

// The name comes from the localized texts by the prototype's name in lower case: a prototype named
// "Medic" is looked up as "character.medic.full".
std::string TeamMateName(const Character& character)
{
    const std::string role = character.CharProto() ? character.CharProto()->Name() : "";
    return Localization::Localize("character." + engine::Text::ToLower(role) + ".full");
}

/// The message keys of an item taken from a team mate, by [female][several].
constexpr std::array<std::array<std::string_view, 2>, 2> TeamMateRemovedKeys{{
    {"notification.teammate.item.remove", "notification.teammate.item.removes"},
    {"notification.teammate.item.remove_fm", "notification.teammate.item.removes_fm"},
}};

/// The message of an item taken from the player or a team mate; nobody else is told.
void TellRemoved(const CharacterComponent& holder, const Item& item)
{
    const Ref<Game> game = Game::World();
    if (!game)
        return;
    // The count told is that of the node's item, the amount asked for. A count of 1 uses the
    // singular message without a number; 2 or more uses the plural one with the number added.
    const bool several = item.Count() >= 2;
    const std::string count = std::to_string(item.Count());
    if (holder.IsPlayer()) {
        if (several)
            game->Msg(true, "notification.you.item.removes", ItemCaption(item), count);
        else
            game->Msg(true, "notification.you.item.remove", ItemCaption(item));
    } else if (holder.IsTeamMate()) {
        const std::string name = TeamMateName(*holder.GetCharacter());
        // A female mate losing three items reads row 1, column 1:
        // "notification.teammate.item.removes_fm".
        const std::string key(TeamMateRemovedKeys[holder.IsMale() ? 0 : 1][several ? 1 : 0]);
        if (several)
            game->Msg(true, key, name, ItemCaption(item), count);
        else
            game->Msg(true, key, name, ItemCaption(item));
    } else {
        // Leaving here also skips the sound below, so a removal from a stranger is silent.
        return;
    }
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(hud->m_Sounds.removeItem);
}

// Folds three questions into one null check for the callers: whether there is a HUD, whether it
// has a barter screen, and whether that screen is showing.
Ref<BarterHUD> ShownBarter()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud && hud->Barter() && hud->Barter()->IsShown() ? hud->Barter() : nullptr;
}

/// The offer box of the character's side of the barter screen.
Ref<BackpackHUD> TradeBackpackOf(const BarterHUD& barter, const CharacterComponent& character)
{
    return character.IsPlayer() || character.IsTeamMate() ? barter.LeftTradeBackpack : barter.RightTradeBackpack;
}

/// Takes the item's count from one object: a chest's stock, or a character's hands, mask, inventory or, while
/// trading, its side's offer box.
bool RemoveFrom(SceneObject& object, const Shared<Item>& wanted, bool invalidateItemsInHands)
{
    const Item& item = *wanted;
    const Ref<CharacterComponent> holder = object.GetComponent<CharacterComponent>();
    if (!holder) {
        const Ref<ChestComponent> chest = object.GetComponent<ChestComponent>();
        // A chest ends here, with neither message nor redraw. An object that is neither character
        // nor chest gives false.
        return chest && chest->chest() && chest->chest()->Inventory().RemoveSame(item);
    }
    Character& character = *holder->GetCharacter();
    // Noted before the removal, since afterwards a hand that was emptied looks the same as one
    // that was empty all along.
    const std::array<bool, 2> heldBefore{character.MainItem[0] != nullptr, character.MainItem[1] != nullptr};
    // The character's own things are tried first, and the offer box only when that fails, as goods
    // laid out for trade may no longer be in the inventory. If both fail, nothing is told and the
    // result is false.
    if (!character.RemoveItem(CopyOf(wanted))) {
        const Ref<BarterHUD> barter = ShownBarter();
        const Ref<BackpackHUD> offers = barter ? TradeBackpackOf(*barter, *holder) : nullptr;
        if (!offers || !offers->RemoveItem(item, ""))
            return false;
    }
    TellRemoved(*holder, item);
    // Only a slot going from filled to empty counts. Taking 2 from a held stack of 5 leaves the
    // slot filled, so the hands are not redrawn.
    const bool handEmptied = (heldBefore[0] && !character.MainItem[0]) || (heldBefore[1] && !character.MainItem[1]);
    if (invalidateItemsInHands && handEmptied)
        holder->InvalidateWeapon(false);
    return true;
}

/// The stock of a character, an interactive object or a chest, in that order; null for anything else.
Inventory* StockOf(const SceneObject& object)
{
    // The pointer refers to a stock owned by the object and must not outlive it. An object with
    // both an interactive record and a chest yields the interactive one here, whereas
    // InventorySetNode's Destination picks the chest.
    if (const Ref<CharacterComponent> character = object.GetComponent<CharacterComponent>())
        return &character->GetCharacter()->GetInventory();
    if (const Ref<InteractiveComponent> interactive = object.GetComponent<InteractiveComponent>();
        interactive && interactive->interactive())
        return &interactive->interactive()->Inventory();
    if (const Ref<ChestComponent> chest = object.GetComponent<ChestComponent>(); chest && chest->chest())
        return &chest->chest()->Inventory();
    return nullptr;
}

// Adds the "item" key to whichever base a node needs, one that finds a single object or one that
// finds several. Base must derive from StateNode, whose Require is used below.
template<class Base>
class WithItem : public Base {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        Base::DescribeKeys(keys);
        _item.Describe(keys);
    }

protected:
    // Nodes call this first in Start or Test, so the item is settled before any object is looked
    // for and can then be used without a null check.
    Shared<Item> RequireItem() const { return StateNode::Require(_item.item, "item record in \"item\""); }

    ItemKey _item;
};

/// Removal from one or more objects; "invalidateItemsInHands" redraws hands that it emptied.
template<class Base>
class RemovalNode : public WithItem<Base> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        WithItem<Base>::DescribeKeys(keys);
        keys.WhenPresent("invalidateItemsInHands", invalidateItemsInHands);
    }

protected:
    // Off unless the key sets it; RemoveFrom then leaves the hands as drawn even if it emptied
    // one.
    bool invalidateItemsInHands = false;
};

// A character's inventory is tried before a chest. An object that is neither is left alone without
// a note.
class InventoryAddItemNode final : public WithItem<FindObjectNode> {
    void Start() override
    {
        const Item& item = *RequireItem();
        const Ref<SceneObject> object = RequireObject();
        if (const Ref<CharacterComponent> character = object->GetComponent<CharacterComponent>()) {
            // Only the player's HUD announces the gain; items given to others arrive unannounced.
            if (character->IsPlayer())
                if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                    hud->NotifyPlayerItemAdded(item);
            character->GetCharacter()->GetInventory().Add(CopyOf(_item.item), true);
        } else if (const Ref<ChestComponent> chest = object->GetComponent<ChestComponent>(); chest && chest->chest()) {
            chest->chest()->Inventory().Add(CopyOf(_item.item), false);
        }
    }
};

// With a plain name the item is taken from every object found. With a "$" name that expands to a
// team the player is asked first, and the others are touched only if the player could not give it.
class InventoryRemoveItemNode final : public RemovalNode<FindMultipleObjectsNode> {
    void Start() override
    {
        const Shared<Item> item = RequireItem();
        std::vector<Ref<SceneObject>> targets;
        GetObjects(targets);
        if (keyName.starts_with('$') && GameUtils::IsTeam(Expand(keyName))) {
            const auto player = std::find_if(targets.begin(), targets.end(), [](const Ref<SceneObject>& target) {
                const Ref<CharacterComponent> character = target->GetComponent<CharacterComponent>();
                return character && character->IsPlayer();
            });
            // Success ends the node, so the team pays once: if the player and two mates each carry
            // the item, only the player loses it.
            if (player != targets.end() && RemoveFrom(**player, item, invalidateItemsInHands))
                return;
        }
        // RemoveFrom's result is not used here: targets without the item are passed over and the
        // graph is not told.
        for (const Ref<SceneObject>& target : targets)
            if (target)
                RemoveFrom(*target, item, invalidateItemsInHands);
    }
};

// Takes from a single object only, so it has no team rule. An item that is not there changes
// nothing.
class InventoryRemoveOwnerItemNode final : public RemovalNode<FindObjectNode> {
    void Start() override { RemoveFrom(*RequireObject(), RequireItem(), invalidateItemsInHands); }
};

// Leaves one single item of each prototype that passes the filter. Three entries of one prototype
// with counts 5, 1 and 2 are first cut to 1 each, then the first two are removed and the third
// stays with a count of 1.
class InventoryRemoveDublicatesNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(FilterType, All, MemoProto, UniformProto, WeaponProto);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("filter", filter);
    }

private:
    // The filter goes by the class of the prototype, not of the item. An item without a prototype
    // passes only under All.
    bool Passes(const Item& item) const
    {
        const ItemProto* const prototype = item.Prototype().Get();
        switch (filter) {
        case FilterType::All:
            return true;
        case FilterType::MemoProto:
            return dynamic_cast<const Zelk::MemoProto*>(prototype) != nullptr;
        case FilterType::UniformProto:
            return dynamic_cast<const Zelk::UniformProto*>(prototype) != nullptr;
        case FilterType::WeaponProto:
            return dynamic_cast<const Zelk::WeaponProto*>(prototype) != nullptr;
        }
        return false;
    }

    void Start() override
    {
        Inventory& inventory = RequireTarget<CharacterComponent>()->GetCharacter()->GetInventory();
        // A copy of the list, because the loop below removes entries from the inventory while
        // walking through it. The shared pointers also keep removed items alive until the end.
        const std::vector<Shared<Item>> snapshot = inventory.GetItems();
        for (const Shared<Item>& entry : snapshot)
            if (Passes(*entry) && entry->Count() > 1)
                entry->SetCount(1);
        // The counts were changed on the items themselves, behind the inventory's back, so its
        // weight has to be marked as out of date.
        inventory.InvalidateWeight();
        for (const Shared<Item>& entry : snapshot) {
            if (!Passes(*entry))
                continue;
            // Gathered anew from the live inventory for every entry. Once a prototype has been
            // thinned out, its later entries find just one item here and remove nothing.
            std::vector<Shared<Item>> same;
            for (const Shared<Item>& held : inventory.GetItems())
                if (held->Prototype() == entry->Prototype())
                    same.push_back(held);
            // The last of each prototype stays.
            for (std::size_t index = 0; index + 1 < same.size(); ++index)
                inventory.Remove(same[index]);
        }
    }

    FilterType filter = FilterType::All;
};

class InventorySetNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("inventoryObject", inventoryObject).WhenPresent("random", random).Note("inventory");
        // One method serves both directions: a source fills the list, a target receives it. An
        // empty list writes no "inventory" key.
        if (const Json* source = keys.Source(); source && source->Has("inventory"))
            _list.Deserialize((*source)["inventory"]);
        else if (Json* target = keys.Target(); target && !_list.IsEmpty())
            _list.Serialize(target->Edit("inventory"));
    }

private:
    // No name means the object the node sits on. A name beginning with "$" is expanded first; any
    // other is searched for as written. The result can be null, which Start takes as nothing to
    // fill.
    Ref<SceneObject> FindTarget() const
    {
        if (inventoryObject.empty())
            return sceneObject;
        const std::string name = inventoryObject.starts_with('$') ? Expand(inventoryObject) : inventoryObject;
        return GameUtils::FindHierarchicalSceneObject(name);
    }

    /// A chest's stock goes before an interactive object's, which goes before a character's.
    static Inventory* Destination(const SceneObject& object)
    {
        // Each later match overwrites the earlier one, so the order of these checks is the order
        // of precedence; moving one changes which stock is filled.
        Inventory* destination = nullptr;
        if (const Ref<CharacterComponent> character = object.GetComponent<CharacterComponent>()) {
            destination = &character->GetCharacter()->GetInventory();
            if (character->IsPlayer())
                if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                    hud->NotifyInventoryUpdate();
        }
        if (const Ref<InteractiveComponent> interactive = object.GetComponent<InteractiveComponent>();
            interactive && interactive->interactive())
            destination = &interactive->interactive()->Inventory();
        if (const Ref<ChestComponent> chest = object.GetComponent<ChestComponent>(); chest && chest->chest())
            destination = &chest->chest()->Inventory();
        return destination;
    }

    void Start() override
    {
        const Ref<SceneObject> object = FindTarget();
        if (!object) {
            // A stock that is not in this level is only worth a note: the graph goes on.
            Log::Info("InventorySetNode:SetNode not found game object :{}", inventoryObject);
            return;
        }
        Inventory* const destination = Destination(*object);
        if (!destination)
            return;
        // Items are added to what the stock already holds; nothing is cleared beforehand, so a
        // second run adds the list again.
        for (const Shared<Item>& listed : _list.GetItems()) {
            const Shared<Item> copy = CopyOf(listed);
            if (random) {
                // The draw is made for each entry on its own, so a random run may add all of the
                // list, a part of it or nothing.
                if (engine::Random::Range(0, 2) == 0)
                    continue;
                // The listed count is the ceiling and 1 the floor: an entry of 3 asks for Range(1,
                // 4). The copy alone is changed, so the next run draws from the full count again.
                copy->SetCount(engine::Random::Range(1, listed->Count() + 1));
                const Shared<Weapon> weapon = copy.As<Weapon>();
                const Shared<Weapon> listedWeapon = listed.As<Weapon>();
                // Loaded rounds are drawn as well, here from 0, so a random weapon can turn up
                // empty.
                if (weapon && weapon->Ammo && listedWeapon->Ammo)
                    weapon->Ammo->SetCount(engine::Random::Range(0, listedWeapon->Ammo->Count() + 1));
            }
            destination->Add(copy, false);
        }
    }

    std::string inventoryObject;
    bool random = false;
    /// Never changed, so that the node can fill stocks again and again.
    Inventory _list;
};

class InventoryHasItemNode final : public YesNoNode<WithItem<FindMultipleObjectsNode>> {
    // For a character the answer comes from its own things, then from the barter screen if that is
    // showing. Other objects are asked through StockOf, and one without a stock holds nothing.
    static bool Holds(const SceneObject& object, const Item& item)
    {
        if (const Ref<CharacterComponent> character = object.GetComponent<CharacterComponent>()) {
            if (character->GetCharacter()->HasItem(item))
                return true;
            const Ref<BarterHUD> barter = ShownBarter();
            // Only the player and team mates get this second chance. It looks in the right-hand
            // offer box, passing StolenFraction along with the item.
            return barter && (character->IsPlayer() || character->IsTeamMate()) && barter->RightTradeBackpack &&
                   barter->RightTradeBackpack->HasItem(item, std::string(StolenFraction));
        }
        Inventory* const stock = StockOf(object);
        return stock && stock->Has(item);
    }

    bool Test() override
    {
        const Item& item = *RequireItem();
        std::vector<Ref<SceneObject>> targets;
        GetObjects(targets);
        // One target must satisfy the test by itself; what several of them hold is not added up.
        // The search ends at the first that does.
        return std::any_of(targets.begin(), targets.end(),
                           [&](const Ref<SceneObject>& target) { return target && Holds(*target, item); });
    }
};

/// Slot 0 when the character's things are worth at least "cost"; something that is no character goes on to all.
class InventoryHasCostNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("cost", cost);
    }

private:
    void Start() override
    {
        const Ref<CharacterComponent> character = RequireObject()->GetComponent<CharacterComponent>();
        // Equal worth is enough: with a cost of 100, things worth 100 lead to slot 0 and things
        // worth 99 to slot 1.
        if (character)
            Done(character->GetCharacter()->GetItemsCost() >= cost ? 0 : 1);
    }

    void OnFailed() override { Done(1); }
    std::string_view OutputsText() const override { return "0 yes, 1 no; none for what is no character"; }

    int cost = 0;
};

// Works on chests alone, and needs both the component and its record. Whatever lies inside counts,
// since only emptiness is asked.
class InventoryHasLootNode final : public YesNoNode<FindObjectNode> {
    bool Test() override
    {
        const Ref<ChestComponent> chest = RequireTarget<ChestComponent>();
        return !Require(chest->chest(), "chest record")->Inventory().IsEmpty();
    }
};

// Two objects are involved: the items are counted on the character that the node finds, but the
// number is stored on the entity of the node's own object.
class AddKeyItemCountNode final : public WithItem<FindObjectNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        WithItem<FindObjectNode>::DescribeKeys(keys);
        keys.WhenPresent("key", key);
    }

private:
    void Start() override
    {
        const Item& item = *RequireItem();
        const Inventory& inventory = RequireTarget<CharacterComponent>()->GetCharacter()->GetInventory();
        // The count is that of the one entry FindSame returns, not a sum over entries. Nothing
        // found is stored as "0", so the key gets a value either way.
        const Shared<Item> found = inventory.FindSame(item);
        RequireEntity(sceneObject)->AddKeyValue(key, std::to_string(found ? found->Count() : 0));
    }

    std::string key;
};

class DropItemNode final : public WithItem<FindObjectNode> {
    void Start() override
    {
        // Called for its check alone: a missing item is caught before the character is looked for.
        // The copy dropped is made from the node's item, and this node takes nothing out of the
        // inventory itself.
        RequireItem();
        RequireTarget<CharacterComponent>()->DropItem(CopyOf(_item.item));
    }
};

/// Slot 0 when the items lying in the zone hold at least the item's count of its prototype, together.
class GroundHasItemNode final : public YesNoNode<WithItem<FindObjectNode>> {
    bool Test() override
    {
        const Item& item = *RequireItem();
        // Counts down from the amount wanted. For 3 wanted, piles of 2 and 1 bring it to 0, a yes;
        // a single pile of 2 leaves 1, a no. Surplus makes it negative, which is also a yes.
        int remaining = item.Count();
        for (const Ref<SceneObject>& lying : RequireTarget<GroundObjectsZone>()->SceneObjects()) {
            // The zone's list may hold empty references and objects that are no items; both are
            // skipped.
            const Ref<ItemComponent> component = lying ? lying->GetComponent<ItemComponent>() : nullptr;
            const Shared<Item> held = component ? component->item() : nullptr;
            if (held && held->Prototype() == item.Prototype())
                remaining -= held->Count();
        }
        return remaining <= 0;
    }
};

/// Closes the inventory and barter screens; on a character it also keeps its pocket screen from opening.
class CloseBackpackNode final : public FindObjectNode {
    void Start() override
    {
        // The screens close whether or not the named object is there.
        const Ref<SceneObject> object = GetObject();
        if (const Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr)
            character->SetCloseBackpackByScript(true);
        // The character's flag is set before this point, so it takes effect even when there is no
        // HUD to close anything on.
        const Ref<PlayerHUD> hud = Game::WorldHUD();
        if (!hud)
            return;
        if (hud->Inventory() && hud->Inventory()->IsShown())
            hud->Inventory()->Close();
        if (hud->Barter() && hud->Barter()->IsShown())
            hud->Barter()->Close();
    }
};

} // namespace

// Reads or writes the "item" key for every node with an ItemKey. A source without the key leaves
// the item as it was, and a node without an item writes no key, so an unset item stays unset
// through saving and loading.
void ItemKey::Describe(NodeKeys& keys)
{
    keys.Note("item");
    if (const Json* source = keys.Source(); source && source->Has("item"))
        item = Entity::Load((*source)["item"]).As<Item>();
    else if (Json* target = keys.Target(); target && item)
        target->Set("item", Entity::Save(item));
}

// These classes are local to this file, so they can be registered only from here. A node left out
// of the list is not made known to ClassCreator.
void RegisterItemNodes()
{
    ClassCreator::Register<InventoryAddItemNode, InventoryRemoveItemNode, InventoryRemoveOwnerItemNode,
                           InventoryRemoveDublicatesNode, InventorySetNode, InventoryHasItemNode, InventoryHasCostNode,
                           InventoryHasLootNode, AddKeyItemCountNode, DropItemNode, GroundHasItemNode,
                           CloseBackpackNode>();
}

} // namespace Zelk

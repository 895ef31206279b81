/*
 * Keeps an owner's items in screen order and answers questions about their stacks, weight and
 * cost. Three pieces of state must stay in step: `_items`, which owns the items,
 * `_entriesByProto`, which holds raw pointers to them grouped by prototype, and the cached weight.
 * Code that changes the list must therefore update or rebuild the index, and mark the weight stale
 * if the total can change. `Add` merges stackable items, while loading and replacing by prototype
 * append entries as they are.
 */
#include "rules/inventory/Inventory.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

const EntityProto* ProtoOfItem(const Item& item)
{
    // The qualified call picks the accessor of `Entity`, whatever `Item` declares under that name.
    return item.Entity::Prototype().Get();
}

bool IsPlayersCharacter(const Entity* owner)
{
    // The cast gives null for a null owner, so a list without an owner counts as not the player's.
    const auto* character = dynamic_cast<const Character*>(owner);
    return character && character->IsPlayer();
}

} // namespace

// Adds up only when something has marked the cache stale. A count changed directly on an item is
// not noticed here, so whoever does that must call `InvalidateWeight`.
int Inventory::TotalWeight() const
{
    if (!_invalidateWeight)
        return _totalWeight;
    int weight = 0;
    for (const Shared<Item>& item : _items)
        weight += item->TotalWeight();
    _totalWeight = weight;
    _invalidateWeight = false;
    return _totalWeight;
}

// Can place an entry only at either end of its group, which matches an insertion at either end of
// `_items`. A change in the middle of the list needs `RebuildIndex`.
void Inventory::Indexed(const Shared<Item>& item, bool atFront)
{
    std::vector<Item*>& entries = _entriesByProto[ProtoOfItem(*item)];
    entries.insert(atFront ? entries.begin() : entries.end(), item.Get());
}

// The item must be in its group if that group exists, because the result of `find` is erased
// unchecked. It must also still have the prototype it was indexed under.
void Inventory::Unindexed(const Item& item)
{
    const auto found = _entriesByProto.find(ProtoOfItem(item));
    if (found == _entriesByProto.end())
        return;
    std::vector<Item*>& entries = found->second;
    entries.erase(std::find(entries.begin(), entries.end(), &item));
    // Empty groups are removed, which lets `FindSame` take the front of any group it finds.
    if (entries.empty())
        _entriesByProto.erase(found);
}

void Inventory::RebuildIndex()
{
    _entriesByProto.clear();
    for (const Shared<Item>& item : _items)
        Indexed(item, false);
}

void Inventory::BindToOwner(Item& item) const
{
    if (_owner)
        item.SetEntityComponent(_owner->GetEntityComponent());
}

void Inventory::Add(const Shared<Item>& item, bool addToFront)
{
    if (IsPlayersCharacter(_owner) && Game::World())
        Game::World()->OnPlayerTakeItem(item);

    // Both the newcomer and the entry it joins must be stackable. Adding 5 to a stack of 10 leaves
    // one entry of 15; the object passed in is neither stored nor bound to the owner, though the
    // event still carries it.
    const Shared<Item> stack = item->Collectable() ? FindSameCollectable(*item) : nullptr;
    if (stack) {
        stack->SetCount(stack->Count() + item->Count());
        _invalidateWeight = true;
    } else {
        _invalidateWeight = true;
        BindToOwner(*item);
        if (addToFront)
            _items.insert(_items.begin(), item);
        else
            _items.push_back(item);
        Indexed(item, addToFront);
    }
    OnItemAdded.Raise(item);
}

// The event is raised and the weight marked stale even if the item was not in the list; only the
// result tells the difference. An item that was present is already out of the list when listeners
// hear of it.
bool Inventory::Remove(const Shared<Item>& item)
{
    const auto found = std::find(_items.begin(), _items.end(), item);
    const bool present = found != _items.end();
    if (present) {
        _items.erase(found);
        Unindexed(*item);
    }
    OnItemRemoved.Raise(item);
    _invalidateWeight = true;
    if (present && _owner)
        item->SetEntityComponent(nullptr);
    return present;
}

bool Inventory::RemoveSame(const Item& item)
{
    const EntityProto* const prototype = ProtoOfItem(item);
    for (const Shared<Item>& entry : _items) {
        // Entries are not combined: a request for 8 fails against two stacks of 5 and leaves both
        // untouched.
        if (ProtoOfItem(*entry) != prototype || entry->Count() < item.Count())
            continue;
        // A partial take, such as 3 from 10, leaves 7 in place and raises no event. Taking all 10
        // leaves 0, and the entry goes through `Remove`.
        entry->SetCount(entry->Count() - item.Count());
        if (entry->Count() > 0) {
            _invalidateWeight = true;
            return true;
        }
        // This copy keeps the item alive and the argument valid, since `entry` refers to the very
        // list element that `Remove` erases.
        const Shared<Item> emptied = entry;
        return Remove(emptied);
    }
    return false;
}

void Inventory::Clear()
{
    // The loop runs over a copy so that a listener may change the list. Unlike in `Remove`, the
    // items are still listed while the events are raised.
    const std::vector<Shared<Item>> removed = _items;
    for (const Shared<Item>& item : removed)
        OnItemRemoved.Raise(item);
    _items.clear();
    _entriesByProto.clear();
    _invalidateWeight = true;
}

void Inventory::Swap(const Shared<Item>& orig, const Shared<Item>& next)
{
    const auto found = std::find(_items.begin(), _items.end(), orig);
    if (found != _items.end()) {
        *found = next;
        // The newcomer takes over the position but may have another prototype, so the groups are
        // built anew. It must not be null, as indexing dereferences it.
        RebuildIndex();
    }
    _invalidateWeight = true;
}

void Inventory::Replace(const Shared<Item>& from, const Shared<Item>& to)
{
    std::replace(_items.begin(), _items.end(), from, to);
    RebuildIndex();
    _invalidateWeight = true;
}

void Inventory::Replace(const Shared<EntityProto>& from, const Shared<EntityProto>& to)
{
    // The loop removes and appends entries, which would upset a walk over `_items` itself.
    const std::vector<Shared<Item>> snapshot = _items;
    for (const Shared<Item>& item : snapshot) {
        if (ProtoOfItem(*item) != from.Get())
            continue;
        Json record = Json::Object();
        item->Serialize(record);
        // The state moves to the new item through its record, and the old prototype's entry must
        // not travel with it.
        record.Remove("proto");
        const Shared<Item> replacement = to->CreateEntity().As<Item>();
        // If the new prototype does not make an `Item`, the old one stays where it is.
        if (!replacement)
            continue;
        replacement->Deserialize(record);
        Remove(item);
        BindToOwner(*replacement);
        // The replacement goes to the end of the list without merging and without `OnItemAdded`.
        // `Remove` has already marked the weight stale.
        _items.push_back(replacement);
        Indexed(replacement, false);
    }
}

// Asks for one entry that holds the whole count, the same condition under which `RemoveSame`
// succeeds.
bool Inventory::Has(const Item& item) const
{
    const EntityProto* const prototype = ProtoOfItem(item);
    return std::any_of(_items.begin(), _items.end(), [&](const Shared<Item>& entry) {
        return ProtoOfItem(*entry) == prototype && entry->Count() >= item.Count();
    });
}

bool Inventory::ContainsByRef(const Shared<Item>& item) const
{
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

Shared<Item> Inventory::FindSame(const Item& item) const
{
    return FindSame(ProtoOfItem(item));
}

Shared<Item> Inventory::FindSame(const EntityProto* prototype) const
{
    const auto found = _entriesByProto.find(prototype);
    return found == _entriesByProto.end() ? nullptr : SharedFrom(found->second.front());
}

// Entries of one prototype can differ in whether they stack, so the first of the group is not
// always the right one.
Shared<Item> Inventory::FindSameCollectable(const Item& item) const
{
    const auto found = _entriesByProto.find(ProtoOfItem(item));
    if (found == _entriesByProto.end())
        return nullptr;
    for (Item* const entry : found->second) {
        if (entry->Collectable())
            return SharedFrom(entry);
    }
    return nullptr;
}

Shared<Item> Inventory::FindByName(std::string_view name) const
{
    for (const Shared<Item>& entry : _items) {
        const EntityProto* const prototype = ProtoOfItem(*entry);
        if (prototype && prototype->Name() == name)
            return entry;
    }
    return nullptr;
}

int Inventory::GetCost() const
{
    int cost = 0;
    for (const Shared<Item>& entry : _items)
        cost += entry->GetCost();
    return cost;
}

// `Sort` compares these strings with `ClassCreator::NameOf`, so they must match the class names
// exactly. The empty string sends it to sorting by weight.
std::string_view Inventory::GetSortTypeName(SortMode mode)
{
    switch (mode) {
    case SortMode::Weapon:
        return "Weapon";
    case SortMode::Ammo:
        return "Ammo";
    case SortMode::Consumable:
        return "Consumable";
    case SortMode::Uniform:
        return "Uniform";
    case SortMode::Item:
        return "Item";
    case SortMode::Memo:
        return "Memo";
    default:
        return "";
    }
}

void Inventory::Sort(SortMode mode)
{
    const std::string_view className = GetSortTypeName(mode);
    if (className.empty()) {
        // Heaviest entry first, counting the whole stack; entries of equal weight keep their
        // order.
        std::stable_sort(_items.begin(), _items.end(), [](const Shared<Item>& a, const Shared<Item>& b) {
            return a->TotalWeight() > b->TotalWeight();
        });
        RebuildIndex();
        return;
    }
    std::vector<Shared<Item>> sorted;
    sorted.reserve(_items.size());
    std::vector<Shared<Item>> rest;
    // Splits the list in two without reordering either part: sorting a gun, ammo A, food and ammo
    // B by `Ammo` gives ammo A, ammo B, gun, food. The total weight stays the same, so its cache
    // remains valid.
    for (const Shared<Item>& item : _items)
        (ClassCreator::NameOf(*item) == className ? sorted : rest).push_back(item);
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    _items = std::move(sorted);
    RebuildIndex();
}

// Items are bound to the component the owner has at that moment, so this must be called again when
// the owner gets another one.
void Inventory::Invalidate()
{
    if (!_owner)
        return;
    for (const Shared<Item>& item : _items)
        BindToOwner(*item);
}

void Inventory::CheckForSuspiciousItems()
{
    const auto* character = dynamic_cast<const Character*>(_owner);
    if (!character)
        return;
    const Ref<CharacterComponent> component = character->GetCharacterComponent();
    if (!component)
        return;
    // Dropping an item may take it out of this list, so the loop walks a copy.
    const std::vector<Shared<Item>> snapshot = _items;
    for (const Shared<Item>& item : snapshot) {
        const Shared<Explosive> explosive = item.As<Explosive>();
        if (explosive && explosive->IsArmed())
            component->DropItem(explosive);
    }
}

void Inventory::Serialize(Json& node) const
{
    for (const Shared<Item>& item : _items) {
        if (item)
            node.Add(Entity::Save(item));
    }
}

// Replaces the content without raising events. Records are appended one by one in their saved
// order, so stacks that were separate stay separate.
void Inventory::Deserialize(const Json& node)
{
    _invalidateWeight = true;
    _items.clear();
    _entriesByProto.clear();
    if (!node.IsArray())
        return;
    for (const Json& record : node.Items())
        LoadItem(record);
}

void Inventory::LoadItem(const Json& record)
{
    Shared<Entity> entity;
    try {
        entity = Entity::Load(record, _owner ? _owner->GetEntityComponent() : nullptr);
    } catch (const engine::DataError&) {
        // A record that cannot be read costs only that item; the rest of the list still loads.
        // Exceptions of other types pass through.
        entity = nullptr;
    }
    const Shared<Item> item = entity.As<Item>();
    if (!item) {
        Log::Error("Inventory: error parsing item data");
        return;
    }
    // An item without a prototype is left out, and the log line names its class and its owner
    // where they are known.
    if (!item->Entity::Prototype()) {
        std::string message = "Inventory: ";
        if (record.Has("class"))
            message += " [class: " + record["class"].AsString() + "]";
        if (const auto* character = dynamic_cast<const Character*>(_owner); character && character->CharProto())
            message += " [owner: " + character->CharProto()->Name() + "]";
        Log::Error("{} item with null prototype", message);
        return;
    }
    _items.push_back(item);
    Indexed(item, false);
}

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

#include <unordered_map>

namespace Zelk {

class Entity;
class EntityProto;
class Item;

/// An owner's ordered list of items, in the order the screens show them, with a cached weight. A stackable item
/// joins the first stackable entry of its prototype. It has no limit: owners judge their load by its weight.
class Inventory {
public:
    NESTED_NAMED_ENUM(SortMode, Weapon, Ammo, Consumable, Uniform, Weight, Item, Memo);

    /// `owner` may be null, as for a vehicle's trunk or a scratch list.
    explicit Inventory(Entity* owner = nullptr) : _owner(owner) {}
    explicit Inventory(Entity& owner) : _owner(&owner) {}

    /// Set by the screens that open someone's pockets; not saved.
    std::string OwnerName;
    /// Nobody listens yet; raised with the item that was passed in.
    Event<const Shared<Item>&> OnItemAdded;
    Event<const Shared<Item>&> OnItemRemoved;

    /// Null for none.
    Entity* Owner() const { return _owner; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    /// A sort by class makes a new list, so a list taken before it is stale afterwards.
    const std::vector<Shared<Item>>& GetItems() const { return _items; }
    /// Grams.
    int TotalWeight() const;
    /// For those who changed a count on the item itself.
    void InvalidateWeight() { _invalidateWeight = true; }

    void Add(const Shared<Item>& item, bool addToFront = false);
    /// That very object.
    bool Remove(const Shared<Item>& item);
    /// Takes the item's count from the first single entry of its prototype that holds enough.
    bool RemoveSame(const Item& item);
    void Clear();
    void Swap(const Shared<Item>& orig, const Shared<Item>& next);
    void Replace(const Shared<Item>& from, const Shared<Item>& to);
    void Replace(const Shared<EntityProto>& from, const Shared<EntityProto>& to);

    bool Has(const Item& item) const;
    bool ContainsByRef(const Shared<Item>& item) const;
    Shared<Item> FindSame(const Item& item) const;
    Shared<Item> FindSame(const EntityProto* prototype) const;
    Shared<Item> FindSameCollectable(const Item& item) const;
    Shared<Item> FindByName(std::string_view name) const;
    int GetCost() const;

    void Sort(SortMode mode);
    /// The class that a mode stands for; "" for `Weight`.
    static std::string_view GetSortTypeName(SortMode mode);

    /// Binds the items to the owner's scene component.
    void Invalidate();
    /// Drops the armed charges that a character carries at its feet.
    void CheckForSuspiciousItems();

    /// Fills an array with the item records.
    void Serialize(Json& node) const;
    /// A node that is missing or no array leaves it empty.
    void Deserialize(const Json& node);

private:
    void BindToOwner(Item& item) const;
    void LoadItem(const Json& record);
    void Indexed(const Shared<Item>& item, bool atFront);
    void Unindexed(const Item& item);
    void RebuildIndex();

    std::vector<Shared<Item>> _items;
    /// The entries of each prototype in list order, so that finding a stack takes no walk through the list.
    std::unordered_map<const EntityProto*, std::vector<Item*>> _entriesByProto;
    Entity* _owner = nullptr;
    mutable int _totalWeight = 0;
    mutable bool _invalidateWeight = true;
};

} // namespace Zelk

#pragma once

#include "engine/core/OrderedTable.h"

#include <initializer_list>
#include <utility>

namespace engine {

/// A hash map that is walked in the order in which its keys were added. Entries stay where they are until removed.
template<class Key, class Value>
class OrderedMap : public detail::OrderedTable<Key, std::pair<const Key, Value>> {
    using Base = detail::OrderedTable<Key, std::pair<const Key, Value>>;

public:
    using Base::begin;
    using Base::end;
    using typename Base::KeyView;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<const Key, Value>> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    Value* Find(KeyView key)
    {
        const auto entry = this->FindEntry(key);
        return entry ? &entry->second : nullptr;
    }

    const Value* Find(KeyView key) const
    {
        const auto entry = this->FindEntry(key);
        return entry ? &entry->second : nullptr;
    }

    Value Get(KeyView key, Value otherwise = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : std::move(otherwise);
    }

    /// Adds the key with a default value when it is missing.
    Value& operator[](KeyView key)
    {
        Value* value = Find(key);
        return value ? *value : this->Append({Key(key), Value()}).second;
    }

    /// A key that exists keeps its place.
    void Set(KeyView key, Value value)
    {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            this->Append({Key(key), std::move(value)});
    }

    /// False, with nothing changed, when the key exists.
    bool Add(KeyView key, Value value)
    {
        if (this->Contains(key))
            return false;
        this->Append({Key(key), std::move(value)});
        return true;
    }

    auto begin() { return this->Entries().begin(); }
    auto end() { return this->Entries().end(); }
};

} // namespace engine

/*
 * Wraps an ordered map so that each change is counted and then announced. Set, Remove and Clear
 * finish the edit and the count before they raise, so a handler sees the new state. Iterators
 * remember the count and throw once it has moved on; a caller that changes entries during a walk
 * can go through the copies from Keys or Values.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "foundation/observables/GuardedIterator.h"

#include <optional>
#include <vector>

namespace Zelk {

/// A dictionary, in the order of adding, that raises an event after each change.
template<class Key, class Value>
class ObservableDictionary {
public:
    /// Also raised when the value of a key is set again.
    engine::Event<const Key&, const Value&> ItemAdded;
    engine::Event<const Key&> ItemRemoved;

    int Count() const { return _dict.Count(); }
    bool ContainsKey(const Key& key) const { return _dict.Contains(key); }
    // A missing key gives an empty optional, which equals no value, so the answer is false.
    bool Contains(const Key& key, const Value& value) const { return TryGetValue(key) == value; }

    std::optional<Value> TryGetValue(const Key& key) const
    {
        const Value* value = _dict.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    /// Throws when the key is missing.
    const Value& operator[](const Key& key) const
    {
        if (const Value* value = _dict.Find(key))
            return *value;
        throw std::out_of_range("The dictionary has no such key");
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : _dict)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : _dict)
            values.push_back(entry.second);
        return values;
    }

    // Iterators keep a pointer to _changes, so they must not outlive the dictionary.
    auto begin() const { return GuardedIterator(_dict.begin(), _changes); }
    auto end() const { return GuardedIterator(_dict.end(), _changes); }

    void Set(Key key, Value value)
    {
        _dict.Set(key, value);
        ++_changes;
        // Raises the local key and value, not the stored ones, so they stay valid for later
        // handlers even if one removes the entry.
        ItemAdded.Raise(key, value);
    }

    /// Throws when the key exists.
    void Add(Key key, Value value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument("The dictionary has that key already");
        Set(std::move(key), std::move(value));
    }

    // Takes the key by value: a reference into the map would dangle by the time ItemRemoved is
    // raised.
    bool Remove(Key key)
    {
        if (!_dict.Remove(key))
            return false;
        ++_changes;
        ItemRemoved.Raise(key);
        return true;
    }

    bool Remove(const Key& key, const Value& value) { return Contains(key, value) && Remove(key); }

    /// Announces each key once the dictionary is empty.
    void Clear()
    {
        // The keys are copied first, since nothing is left to read after the map is cleared.
        const std::vector<Key> keys = Keys();
        _dict.Clear();
        ++_changes;
        for (const Key& key : keys)
            ItemRemoved.Raise(key);
    }

private:
    engine::OrderedMap<Key, Value> _dict;
    unsigned _changes = 0;
};

} // namespace Zelk

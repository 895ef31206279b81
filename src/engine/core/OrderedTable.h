/*
 * Keeps entries in a linked list for order and in a hash index of list iterators for lookup. With
 * string keys the index holds views into the text inside the entries, so an entry must outlive its
 * index record. Append and the removals change both containers together, and FindEntry goes
 * through the index alone.
 */
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine::detail {

/// What `OrderedMap` and `OrderedSet` share: entries in a list, found through a hash table. Entries never move.
template<class Key, class Entry>
class OrderedTable {
    static constexpr bool HasTextKeys = std::is_same_v<Key, std::string>;
    using IndexKey = std::conditional_t<HasTextKeys, std::string_view, Key>;

public:
    using KeyView = std::conditional_t<HasTextKeys, std::string_view, const Key&>;
    using value_type = Entry;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedTable() = default;
    OrderedTable(const OrderedTable& other)
    {
        // The index is built anew, since copied iterators and views would still refer to the other
        // table's entries.
        for (const Entry& entry : other)
            Append(entry);
    }
    OrderedTable(OrderedTable&&) noexcept = default;
    OrderedTable& operator=(OrderedTable other) noexcept
    {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(KeyView key) const { return _index.contains(key); }

    bool Remove(KeyView key)
    {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        const auto entry = found->second;
        // The index record goes first, while the key text it may view still exists.
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    /// The entries are tested in no particular order.
    template<class Test>
    void RemoveIf(Test test)
    {
        std::list<Entry> removed;
        std::erase_if(_index, [&](const auto& indexed) {
            if (!test(*indexed.second))
                return false;
            // Splicing parks the entry in another list without destroying it, so the key text
            // stays readable until the index has dropped its record.
            removed.splice(removed.end(), _entries, indexed.second);
            return true;
        });
    }

    void Clear() { *this = {}; }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

protected:
    Entry* FindEntry(KeyView key) const
    {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &*found->second;
    }

    // The key must be absent, which callers check first: a duplicate would enter the list, but the
    // index would keep pointing to the older entry.
    Entry& Append(Entry entry)
    {
        const auto added = _entries.insert(_entries.end(), std::move(entry));
        if constexpr (std::is_same_v<Key, Entry>)
            _index.emplace(*added, added);
        else
            _index.emplace(added->first, added);
        return *added;
    }

    std::list<Entry>& Entries() { return _entries; }

private:
    std::list<Entry> _entries;
    std::unordered_map<IndexKey, typename std::list<Entry>::iterator> _index;
};

} // namespace engine::detail

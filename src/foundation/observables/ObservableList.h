#pragma once

#include "engine/core/Event.h"
#include "foundation/observables/GuardedIterator.h"

#include <algorithm>
#include <vector>

namespace Zelk {

/// A list of references that raises an event after each change. An index out of range throws, except in `RemoveAt`.
template<class T>
class ObservableList {
public:
    engine::Event<const T&> ItemAdded;
    engine::Event<const T&> ItemRemoved;
    /// The old item, then the new one.
    engine::Event<const T&, const T&> ItemChanged;

    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when it is not in the list.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(_list.begin(), _list.end(), item);
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }

    /// A copy to walk while the list may change.
    std::vector<T> ToVector() const { return _list; }
    auto begin() const { return GuardedIterator(_list.begin(), _changes); }
    auto end() const { return GuardedIterator(_list.end(), _changes); }

    void Set(int index, T item)
    {
        if (_list.at(index) == item)
            return;
        const T old = std::exchange(Edit()[index], item);
        ItemChanged.Raise(old, item);
    }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item)
    {
        if (index < 0 || index > Count())
            throw std::out_of_range("An item cannot be inserted outside of its list");
        Edit().insert(_list.begin() + index, item);
        ItemAdded.Raise(item);
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index)
    {
        if (index < 0 || index >= Count())
            return;
        const T item = _list[index];
        Edit().erase(_list.begin() + index);
        ItemRemoved.Raise(item);
    }

    /// Announces each item while the list still holds them all, and empties it afterwards.
    void Clear()
    {
        const unsigned changesBefore = _changes;
        for (const T& item : ToVector()) {
            // What a handler has removed was announced then.
            if (_changes == changesBefore || Contains(item))
                ItemRemoved.Raise(item);
        }
        Edit().clear();
    }

private:
    std::vector<T>& Edit()
    {
        ++_changes;
        return _list;
    }

    std::vector<T> _list;
    unsigned _changes = 0;
};

} // namespace Zelk

/*
 * Keeps an insertion-ordered set and tells listeners what entered and left it. Single-item calls
 * and whole-set operations alter the set first and raise events afterwards, so a handler that
 * reads the set finds the finished result. The whole-set operations work out their lists of items
 * beforehand and hand them to one shared routine. Alterations also move a counter, which goes to
 * the iterators along with the position.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedSet.h"
#include "foundation/observables/GuardedIterator.h"

#include <algorithm>
#include <vector>

namespace Zelk {

/// A set, in the order of adding, that raises its events once a change is complete: removals first, then additions.
template<class T>
class ObservableSet {
public:
    using Members = engine::OrderedSet<T>;

    engine::Event<const T&> OnItemAdded;
    engine::Event<const T&> OnItemRemoved;

    int Count() const { return _set.Count(); }
    bool Contains(const T& item) const { return _set.Contains(item); }

    /// A copy to walk while the set may change.
    std::vector<T> ToVector() const { return _set.ToVector(); }
    auto begin() const { return GuardedIterator(_set.begin(), _changes); }
    auto end() const { return GuardedIterator(_set.end(), _changes); }

    bool Add(T item)
    {
        // When the set takes nothing in, the counter stays and no event is raised.
        if (!_set.Add(item))
            return false;
        ++_changes;
        OnItemAdded.Raise(item);
        return true;
    }

    // The item is taken by value because the event is raised after the element has left the set,
    // when a reference into the set would no longer hold.
    bool Remove(T item)
    {
        if (!_set.Remove(item))
            return false;
        ++_changes;
        OnItemRemoved.Raise(item);
        return true;
    }

    void Clear() { Change(ToVector(), {}); }

    void UnionWith(const Members& other) { Change({}, Difference(other, _set)); }
    void IntersectWith(const Members& other) { Change(Difference(_set, other), {}); }
    void ExceptWith(const Members& other) { Change(Common(other), {}); }
    // With {1, 2, 3} here and {3, 4} in `other`, 3 is removed and 4 added, which leaves {1, 2, 4}.
    void SymmetricExceptWith(const Members& other) { Change(Common(other), Difference(other, _set)); }

    bool IsSubsetOf(const Members& other) const { return Difference(_set, other).empty(); }
    bool IsSupersetOf(const Members& other) const { return Difference(other, _set).empty(); }
    bool IsProperSubsetOf(const Members& other) const { return Count() < other.Count() && IsSubsetOf(other); }
    bool IsProperSupersetOf(const Members& other) const { return Count() > other.Count() && IsSupersetOf(other); }
    // Neither side holds duplicates, so equal counts and one subset test are enough. The order of
    // adding plays no part.
    bool SetEquals(const Members& other) const { return Count() == other.Count() && IsSubsetOf(other); }
    bool Overlaps(const Members& other) const { return !Common(other).empty(); }

private:
    static std::vector<T> Difference(const Members& from, const Members& without)
    {
        std::vector<T> items = from.ToVector();
        std::erase_if(items, [&](const T& item) { return without.Contains(item); });
        return items;
    }

    std::vector<T> Common(const Members& other) const
    {
        std::vector<T> items = ToVector();
        std::erase_if(items, [&](const T& item) { return !other.Contains(item); });
        return items;
    }

    // Events go out for every listed item without a look at what the set answered, so `removed`
    // must hold only members and `added` only newcomers. Both lists must be separate from the set,
    // which changes while they are walked.
    void Change(const std::vector<T>& removed, const std::vector<T>& added)
    {
        ++_changes;
        for (const T& item : removed)
            _set.Remove(item);
        for (const T& item : added)
            _set.Add(item);

        for (const T& item : removed)
            OnItemRemoved.Raise(item);
        for (const T& item : added)
            OnItemAdded.Raise(item);
    }

    Members _set;
    unsigned _changes = 0;
};

} // namespace Zelk

#pragma once

#include "engine/core/OrderedTable.h"

#include <initializer_list>
#include <vector>

namespace engine {

/// A hash set that is walked in the order in which its members were added.
template<class T>
class OrderedSet : public detail::OrderedTable<T, T> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> members)
    {
        for (const T& member : members)
            Add(member);
    }

    /// False when it is a member already.
    bool Add(T member)
    {
        if (this->Contains(member))
            return false;
        this->Append(std::move(member));
        return true;
    }

    /// A copy to walk while the set may change.
    std::vector<T> ToVector() const { return {this->begin(), this->end()}; }
};

} // namespace engine

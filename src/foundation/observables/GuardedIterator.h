#pragma once

#include <iterator>
#include <stdexcept>

namespace Zelk {

/// Walks a collection that its own handlers may change: the step after a change throws rather than read freed memory.
template<class Inner>
class GuardedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::iter_value_t<Inner>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    GuardedIterator() = default;
    /// `changes` is the collection's count of its changes.
    GuardedIterator(Inner inner, const unsigned& changes) : _inner(inner), _changes(&changes), _changesSeen(changes) {}

    reference operator*() const
    {
        Check();
        return *_inner;
    }

    pointer operator->() const { return &**this; }

    GuardedIterator& operator++()
    {
        Check();
        ++_inner;
        return *this;
    }

    GuardedIterator operator++(int)
    {
        const GuardedIterator before = *this;
        ++*this;
        return before;
    }

    bool operator==(const GuardedIterator& other) const { return _inner == other._inner; }

private:
    void Check() const
    {
        if (*_changes != _changesSeen)
            throw std::logic_error("A collection was changed while it was being walked");
    }

    Inner _inner{};
    const unsigned* _changes = nullptr;
    unsigned _changesSeen = 0;
};

} // namespace Zelk

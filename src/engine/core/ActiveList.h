#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// An item's place in an `ActiveList`, kept inside the item so that leaving the list takes constant time.
class ListSlot {
public:
    ListSlot() = default;
    ListSlot(const ListSlot&) = delete;
    ListSlot& operator=(const ListSlot&) = delete;

    bool IsListed() const { return _index != Unlisted; }

private:
    template<class>
    friend class ActiveList;

    static constexpr std::uint32_t Unlisted = UINT32_MAX;
    std::uint32_t _index = Unlisted;
};

/// The items that a system visits every frame, in the order in which they joined. Items may join and leave during a
/// visit: one that left is skipped, and one that joined waits for the next visit.
template<class T>
class ActiveList {
public:
    void Add(T& item, ListSlot& slot)
    {
        if (slot.IsListed())
            return;
        if (_gaps > _items.size() / 2)
            CloseGaps();
        slot._index = static_cast<std::uint32_t>(_items.size());
        _items.push_back(&item);
        _slots.push_back(&slot);
    }

    void Remove(ListSlot& slot)
    {
        if (!slot.IsListed())
            return;
        _items[slot._index] = nullptr;
        slot._index = ListSlot::Unlisted;
        ++_gaps;
    }

    std::size_t Size() const { return _items.size() - _gaps; }

    template<class Visitor>
    void ForEach(Visitor&& visit)
    {
        CloseGaps();
        const Visit inProgress(_visits);
        for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* const item = _items.data()[i])
                visit(*item);
        }
    }

private:
    struct Visit {
        explicit Visit(int& counter) : visits(++counter) {}
        ~Visit() { --visits; }
        int& visits;
    };

    void CloseGaps()
    {
        if (_gaps == 0 || _visits > 0)
            return;
        std::uint32_t kept = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (!_items[i])
                continue;
            _items[kept] = _items[i];
            _slots[kept] = _slots[i];
            _slots[kept]->_index = kept;
            ++kept;
        }
        _items.resize(kept);
        _slots.resize(kept);
        _gaps = 0;
    }

    std::vector<T*> _items;
    std::vector<ListSlot*> _slots;
    std::size_t _gaps = 0;
    int _visits = 0;
};

} // namespace engine

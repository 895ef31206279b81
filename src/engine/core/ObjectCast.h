#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {

/// Where a `T` sits inside objects of each complete class met so far, as one `dynamic_cast` found it. A cast between
/// classes of one program compares type names along the hierarchy; looking components up by class does that for every
/// component it passes, so the answer is kept per class. No class of the game inherits virtually, so the place of a
/// base in an object depends on the object's class alone.
template<class T>
class CastTable {
public:
    static constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;

    static std::ptrdiff_t Offset(const Object& object)
    {
        static CastTable table;
        return table.Find(object);
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    static std::size_t Hash(const std::type_info* type)
    {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(type) >> 4);
    }

    std::ptrdiff_t Find(const Object& object)
    {
        const std::type_info* const type = &typeid(object);
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& slot = _slots[i];
            if (slot.type == type)
                return slot.offset;
            if (!slot.type)
                break;
        }
        const T* const cast = dynamic_cast<const T*>(&object);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&object) : NotA;
        Insert(type, offset);
        return offset;
    }

    void Insert(const std::type_info* type, std::ptrdiff_t offset)
    {
        if ((_used + 1) * 2 > _slots.size()) {
            std::vector<Slot> old(_slots.size() * 2);
            old.swap(_slots);
            _used = 0;
            for (const Slot& slot : old)
                if (slot.type)
                    Insert(slot.type, slot.offset);
        }
        const std::size_t mask = _slots.size() - 1;
        std::size_t i = Hash(type) & mask;
        while (_slots[i].type)
            i = (i + 1) & mask;
        _slots[i] = {type, offset};
        ++_used;
    }

    std::vector<Slot> _slots = std::vector<Slot>(16);
    std::size_t _used = 0;
};

} // namespace detail

/// `dynamic_cast` for the engine's objects, answered from a table after the first cast between two classes.
template<class T>
T* ObjectCast(const Object* object)
{
    using Plain = std::remove_cv_t<T>;
    if (!object)
        return nullptr;
    if constexpr (std::is_same_v<Plain, Object>)
        return const_cast<T*>(object);
    else {
        const std::ptrdiff_t offset = detail::CastTable<Plain>::Offset(*object);
        if (offset == detail::CastTable<Plain>::NotA)
            return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(object)) + offset);
    }
}

} // namespace engine

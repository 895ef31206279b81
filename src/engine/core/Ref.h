#pragma once

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

#include <concepts>
#include <functional>

namespace engine {

/// Points to an object that someone else owns, and reads as null once that object is destroyed; `->` then throws.
/// It serves for scene objects, components and the interfaces they implement, and as the back-link of a data object.
template<class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifeline(target ? AsObject(*target).GetLifeline() : Lifeline()) {}
    Ref(T& target) : Ref(&target) {}

    template<class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _lifeline(other._lifeline)
    {}

    template<class U>
    requires std::convertible_to<U*, T*> Ref(const Shared<U>& shared) : Ref(shared.Get()) {}

    T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_lifeline.IsAlive())
            detail::ThrowEmptyPointer(typeid(T*));
        return *_target; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): a live target is never null
    }
    explicit operator bool() const { return _lifeline.IsAlive(); }

    /// The same object as a `U`; null when it is none.
    template<class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    template<class U>
    bool Is() const
    {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    template<class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template<class>
    friend class Ref;
    friend struct std::hash<Ref>;

    static const Object& AsObject(const T& target)
    {
        if constexpr (std::derived_from<T, Object>)
            return target;
        else
            return dynamic_cast<const Object&>(target);
    }

    T* _target = nullptr;
    Lifeline _lifeline;
};

} // namespace engine

/// Stays the same when the target is destroyed, so that a hashed container remains sound.
template<class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return std::hash<T*>()(ref._target); }
};

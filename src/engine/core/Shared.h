#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <memory>

namespace engine {

/// Owns a data object together with its other holders. Unlike `std::shared_ptr` it throws when used while empty.
template<class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}

    template<class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Shared(Shared<U> other)
        : _pointer(std::move(other._pointer))
    {}

    T* Get() const { return _pointer.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_pointer)
            detail::ThrowEmptyPointer(typeid(T*));
        return *_pointer;
    }
    explicit operator bool() const { return _pointer != nullptr; }

    /// The same object as a `U`; empty when it is none.
    template<class U>
    Shared<U> As() const
    {
        U* const object = dynamic_cast<U*>(Get());
        return object ? Shared<U>(std::shared_ptr<U>(_pointer, object)) : nullptr;
    }

    /// The same object as a `U`, which the caller has made sure that it is: a share costs less than a cast.
    template<class U>
    Shared<U> AsKnown() const
    {
        return Shared<U>(std::shared_ptr<U>(_pointer, static_cast<U*>(Get())));
    }

    template<class U>
    bool Is() const
    {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    bool IsSoleHolder() const { return _pointer.use_count() == 1; }

    template<class U>
    bool operator==(const Shared<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template<class>
    friend class Shared;

    std::shared_ptr<T> _pointer;
};

/// The base of data objects: entities, items, effects, assets. They are always made by `MakeShared`.
class SharedObject : public Object, public std::enable_shared_from_this<SharedObject> {
public:
    std::shared_ptr<const void> KeepAlive() const override;
};

template<class T, class... Args>
Shared<T> MakeShared(Args&&... arguments)
{
    return Shared<T>(std::make_shared<T>(std::forward<Args>(arguments)...));
}

/// A share in an object that is already shared, typically `this`. Empty for null, and inside its constructor.
template<class T>
Shared<T> SharedFrom(T* object)
{
    const std::shared_ptr<const void> owner = object ? object->KeepAlive() : nullptr;
    return owner ? Shared<T>(std::shared_ptr<T>(owner, object)) : nullptr;
}

} // namespace engine

template<class T>
struct std::hash<engine::Shared<T>> {
    std::size_t operator()(const engine::Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

/// Tells whether an `Object` still exists, without keeping it alive.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : _state(other._state)
    {
        if (_state)
            ++_state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept
    {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifeline()
    {
        if (_state)
            Release();
    }

    bool IsAlive() const { return _state && _state->alive; }

private:
    friend class Object;

    struct State {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    void Release() noexcept;

    State* _state = nullptr;
};

/// The base of whatever a `Ref` can point to or an event can call. A copy is a new object with its own identity.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Never 0, and never the same for two objects.
    std::int32_t InstanceID() const { return _instanceId; }

    /// The name that the class is registered under, or else its C++ name.
    std::string ClassName() const;

    /// Where the object is, for the log.
    virtual std::string Whereabouts() const;

    /// A share in whatever owns this object's memory. Empty when its owner is not shared, as the scene is not.
    virtual std::shared_ptr<const void> KeepAlive() const { return nullptr; }

    const Lifeline& GetLifeline() const;

    /// True while the memory of a destroyed scene object or component waits for the end of the frame.
    bool IsDestroyed() const { return _destroyed; }

protected:
    /// Makes every `Ref` to this object read as null from now on.
    void Expire();

private:
    mutable Lifeline _lifeline;
    std::int32_t _instanceId;
    bool _destroyed = false;
};

/// A type's C++ name without its namespaces.
std::string PlainTypeName(const std::type_info& type);

namespace detail {
[[noreturn]] void ThrowEmptyPointer(const std::type_info& pointerType);
}

} // namespace engine

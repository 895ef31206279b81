#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace Zelk {

namespace detail {

/// One handler of one observable value.
class Subsctiption {
public:
    virtual ~Subsctiption() = default;

    virtual void Dispose() = 0;
    /// Also true once the handler's owner is gone.
    virtual bool Disposed() const = 0;
    /// Calls the handler with the value at that address.
    virtual void Call(const void* value) const = 0;
};

template<class T>
class TypedSubscription final : public Subsctiption {
public:
    explicit TypedSubscription(engine::Action<T> action) : _action(std::move(action)) {}

    void Dispose() override { _action = nullptr; }
    bool Disposed() const override { return !_action.IsAlive(); }
    void Call(const void* value) const override { _action(*static_cast<const T*>(value)); }

private:
    engine::Action<T> _action;
};

} // namespace detail

/// The handle of a subscription. Dropping it does not end the subscription; `Dispose` does, and so does the end of
/// the handler's owner.
class Subscription {
public:
    Subscription() = default;

    /// Harmless on an empty handle, a second time, and after the observable is gone.
    void Dispose();

    /// Whether the handler would still be called.
    explicit operator bool() const;

private:
    friend class Subscribers;

    std::weak_ptr<detail::Subsctiption> _target;
};

/// The subscriptions of one observable value, whatever its type.
class Subscribers {
public:
    Subscribers() = default;
    Subscribers(const Subscribers&) = delete;
    Subscribers& operator=(const Subscribers&) = delete;
    ~Subscribers();

    /// It joins the others when the next pass begins.
    Subscription Add(std::shared_ptr<detail::Subsctiption> subscription);

    /// Disposes of the handle if it is one of these and has joined.
    bool DisposeJoined(const Subscription& handle);

    /// Calls each handler with what lies at the address when its turn comes. A handler may start another pass, after
    /// which this one goes on, and may destroy the observable, which ends it.
    void InvokeSubscribers(const void* value);

private:
    struct Lists;

    /// Made by the first subscription: a character has hundreds of values that nobody observes.
    std::shared_ptr<Lists> _lists;
};

} // namespace Zelk

#pragma once

#include "foundation/observables/Subscription.h"

#include <cmath>
#include <span>

namespace Zelk {

/// A value that can be read and observed, but not set.
template<class T>
class IObservableValue {
public:
    virtual ~IObservableValue() = default;

    /// The handler is first called at the next change, never with the current value.
    virtual Subscription Subscribe(engine::Action<T> handler) = 0;
    virtual T Value() const = 0;

    /// `Subscribe(this, &Panel::Show)`, or an owner and a lambda.
    template<class Owner, class Target>
    Subscription Subscribe(const Owner& owner, Target target)
    {
        return Subscribe(engine::Action<T>(owner, std::move(target)));
    }
};

template<class T>
using IObservableIntegralValue = IObservableValue<T>;

/// A value that tells its subscribers, in the order in which they came, when it changes. That allocates nothing.
template<class T>
class ObservableProperty : public IObservableValue<T> {
public:
    using IObservableValue<T>::Subscribe;

    ObservableProperty() = default;
    explicit ObservableProperty(T value) : _value(std::move(value)) {}

    Subscription Subscribe(engine::Action<T> handler) final
    {
        return _subscribers.Add(std::make_shared<detail::TypedSubscription<T>>(std::move(handler)));
    }

    T Value() const final { return _value; }

    /// A null reference always counts as a change. When a handler sets the value again, everyone hears of that at
    /// once, and those whose turn had not come hear the newest value a second time.
    void Set(T value)
    {
        if (IsCurrent(value))
            return;
        _value = std::move(value);
        _subscribers.InvokeSubscribers(&_value);
    }

    /// Disposes of the handle if it came from this value, and the value has changed since.
    bool DisposeSameSubscription(const Subscription& handle) { return _subscribers.DisposeJoined(handle); }

    void DisposeSameSubscriptions(std::span<const Subscription> handles)
    {
        for (const Subscription& handle : handles)
            DisposeSameSubscription(handle);
    }

private:
    bool IsCurrent(const T& value) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return value == _value || (std::isnan(value) && std::isnan(_value));
        else if constexpr (requires { value.Get(); })
            return value && value == _value;
        else
            return value == _value;
    }

    T _value{};
    Subscribers _subscribers;
};

template<class T>
using ObservableIntegralProperty = ObservableProperty<T>;

using ObservableIntProperty = ObservableProperty<int>;

} // namespace Zelk

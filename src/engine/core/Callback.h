#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {

/// An object and one of its methods, in a form that can be compared whatever their types.
struct MethodKey {
    const Object* object = nullptr;
    std::array<std::uintptr_t, 2> method{};

    MethodKey() = default;

    template<class Method>
    MethodKey(const Object* owner, Method pointer) : object(owner)
    {
        static_assert(sizeof pointer <= sizeof method);
        std::memcpy(method.data(), &pointer, sizeof pointer);
    }

    bool operator==(const MethodKey&) const = default;
};

/// All of a callback that does not depend on its signature.
struct Handler {
    virtual ~Handler();

    bool IsAlive() const { return !owner || lifeline.IsAlive(); }
    bool IsSame(const Handler& other) const;
    bool Matches(const MethodKey& other) const;

    const Object* owner = nullptr;
    Lifeline lifeline;
    std::shared_ptr<const void> heldOwner;
    MethodKey key;
};

std::shared_ptr<Handler> Adopt(Handler* handler, const Object* owner);

template<class Result, class... Args>
struct TypedHandler : Handler {
    virtual Result Invoke(Args... arguments) = 0;

    Result InvokeIfAlive(Args... arguments)
    {
        if (!IsAlive())
            return Result();
        const std::shared_ptr<const void> heldForTheCall = owner ? owner->KeepAlive() : nullptr;
        return Invoke(arguments...);
    }
};

template<class Function, class Result, class... Args>
struct FunctionHandler final : TypedHandler<Result, Args...> {
    explicit FunctionHandler(Function callable) : function(std::move(callable)) {}

    Result Invoke([[maybe_unused]] Args... arguments) override
    {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            return static_cast<Result>(function(arguments...));
        else
            return static_cast<Result>(function());
    }

    Function function;
};

template<class T, class Method>
struct BoundMethod {
    T* object;
    Method method;

    template<class... Args>
    auto operator()(Args&&... arguments) const -> decltype((object->*method)(arguments...))
    {
        return (object->*method)(arguments...);
    }
};

template<class Function, class... Args>
concept Handles = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

} // namespace detail

template<class Signature>
class Callback;

/// Something to call later. With an owner it is called only while that owner exists; an empty or orphaned callback
/// does nothing and answers `Result()`. The target may take all of the arguments or none.
template<class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A function that stays callable for ever, so it must not capture what can be destroyed.
    template<class Function>
    requires(!std::is_same_v<Function, Callback> && detail::Handles<Function, Args...>) Callback(Function function)
    {
        Bind(nullptr, std::move(function));
    }

    /// A method of `owner`, or a function that captures it.
    template<class T, class Target>
    Callback(T* owner, Target target)
    {
        if constexpr (std::is_member_function_pointer_v<Target>) {
            Bind(owner, detail::BoundMethod<T, Target>{owner, target});
            _handler->key = {owner, target};
        } else {
            Bind(owner, std::move(target));
        }
    }

    template<class T, class Target>
    Callback(const Ref<T>& owner, Target target) : Callback(&*owner, std::move(target))
    {}

    /// As above, and the callback keeps its owner alive.
    template<class T, class Target>
    Callback(const Shared<T>& owner, Target target) : Callback(&*owner, std::move(target))
    {
        _handler->heldOwner = owner->KeepAlive();
    }

    Result operator()(Args... arguments) const
    {
        // The target may overwrite this very callback.
        const std::shared_ptr<detail::Handler> handler = _handler;
        if (!handler)
            return Result();
        return static_cast<detail::TypedHandler<Result, Args...>&>(*handler).InvokeIfAlive(arguments...);
    }

    /// Whether a target was given, whether or not its owner still exists.
    explicit operator bool() const { return _handler != nullptr; }

    /// Whether a call would reach the target.
    bool IsAlive() const { return _handler && _handler->IsAlive(); }

    /// Copies of one callback are equal, and so are callbacks to one method of one object.
    bool operator==(const Callback& other) const
    {
        return _handler == other._handler || (_handler && other._handler && _handler->IsSame(*other._handler));
    }

private:
    template<class>
    friend class BasicEvent;

    template<class Function>
    void Bind(const Object* owner, Function function)
    {
        _handler = detail::Adopt(new detail::FunctionHandler<Function, Result, Args...>(std::move(function)), owner);
    }

    std::shared_ptr<detail::Handler> _handler;
};

/// A callback without a result.
template<class... Args>
using Action = Callback<void(Args...)>;

} // namespace engine

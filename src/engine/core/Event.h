#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace engine {

namespace detail {

/// A list that is copied when it changes while someone walks it, so that a walk needs no copy of its own.
class HandlerList {
public:
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void Add(std::shared_ptr<Handler> handler);
    void Remove(const Handler* handler);
    void Remove(const MethodKey& key);
    void Clear() { _handlers = nullptr; }
    bool Empty() const { return !_handlers || _handlers->empty(); }
    bool AnyAlive() const;
    std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

private:
    Handlers& Edit();

    template<class Test>
    void RemoveLast(Test test);

    std::shared_ptr<Handlers> _handlers;
};

} // namespace detail

template<class Signature>
class BasicEvent;

/// An ordered list of callbacks. A raise calls the list as it stood when the raise began, allocates nothing, skips
/// handlers whose owner is gone, and survives the event's own destruction. An exception ends the raise.
template<class Result, class... Args>
class BasicEvent<Result(Args...)> {
public:
    using Handler = Callback<Result(Args...)>;

    /// A handler that is added twice is called twice.
    void Add(const Handler& handler) { _list.Add(handler._handler); }

    /// `Add(this, &Panel::Refresh)`, or an owner and a lambda; see `Callback` for the kinds of owner.
    template<class Owner, class Target>
    void Add(const Owner& owner, Target target)
    {
        Add(Handler(owner, std::move(target)));
    }

    /// Removes the equal handler that was added last, if there is one.
    void Remove(const Handler& handler) { _list.Remove(handler._handler.get()); }

    template<class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) { _list.Remove(detail::MethodKey(owner, method)); }

    void Clear() { _list.Clear(); }
    bool Empty() const { return _list.Empty(); }
    /// Whether a raise would reach anyone: a handler without an owner, or one whose owner still exists.
    bool AnyAlive() const { return _list.AnyAlive(); }

    void Raise(Args... arguments) const
    {
        if (const auto handlers = _list.Snapshot()) {
            for (const auto& handler : *handlers)
                Typed(*handler).InvokeIfAlive(arguments...);
        }
    }

    /// Calls every handler, also after a yes, and tells whether any said yes.
    bool Ask(Args... arguments) const requires std::is_same_v<Result, bool>
    {
        bool anyYes = false;
        if (const auto handlers = _list.Snapshot()) {
            for (const auto& handler : *handlers)
                anyYes |= Typed(*handler).InvokeIfAlive(arguments...);
        }
        return anyYes;
    }

    /// Calls every handler, also after a no, and tells whether none said no.
    bool AskAll(Args... arguments) const requires std::is_same_v<Result, bool>
    {
        bool allYes = true;
        if (const auto handlers = _list.Snapshot()) {
            for (const auto& handler : *handlers)
                allYes &= Typed(*handler).InvokeIfAlive(arguments...);
        }
        return allYes;
    }

private:
    static auto& Typed(detail::Handler& handler)
    {
        return static_cast<detail::TypedHandler<Result, Args...>&>(handler);
    }

    detail::HandlerList _list;
};

template<class... Args>
using Event = BasicEvent<void(Args...)>;

/// An event whose handlers answer yes or no.
template<class... Args>
using Question = BasicEvent<bool(Args...)>;

} // namespace engine

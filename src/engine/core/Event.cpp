/*
 * Keeps the ordered handlers behind an event and lets them change while a raise walks them. A
 * raise holds a share of the list as its snapshot, and `Edit` copies a shared list before a
 * change, so the raise still sees the old one. Handlers are matched by identity or by their owner
 * and method, and dead ones are dropped when the list would have to grow.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine::detail {

Handler::~Handler() = default;

bool Handler::IsSame(const Handler& other) const
{
    // Without a method key, as `Matches` demands, a handler equals only itself.
    return this == &other || (other.IsAlive() && Matches(other.key));
}

bool Handler::Matches(const MethodKey& other) const
{
    // A dead owner's address may be another object's by now.
    return key.object && key == other && IsAlive();
}

std::shared_ptr<Handler> Adopt(Handler* handler, const Object* owner)
{
    // Takes ownership first, so that the handler is freed if a later step throws.
    std::shared_ptr<Handler> adopted(handler);
    if (owner) {
        adopted->owner = owner;
        adopted->lifeline = owner->GetLifeline();
    }
    return adopted;
}

void HandlerList::Add(std::shared_ptr<Handler> handler)
{
    if (!handler)
        return;
    Handlers& handlers = Edit();
    // Looking for dead handlers only when the vector is full spares most additions a walk through
    // the list.
    if (handlers.size() == handlers.capacity())
        std::erase_if(handlers, [](const auto& listed) { return !listed->IsAlive(); });
    handlers.push_back(std::move(handler));
}

bool HandlerList::AnyAlive() const
{
    return _handlers && std::ranges::any_of(*_handlers, &Handler::IsAlive);
}

void HandlerList::Remove(const Handler* handler)
{
    if (handler)
        RemoveLast([handler](const Handler& listed) { return listed.IsSame(*handler); });
}

void HandlerList::Remove(const MethodKey& key)
{
    RemoveLast([&key](const Handler& listed) { return listed.Matches(key); });
}

HandlerList::Handlers& HandlerList::Edit()
{
    if (!_handlers)
        _handlers = std::make_shared<Handlers>();
    else if (_handlers.use_count() > 1)
        _handlers = std::make_shared<Handlers>(*_handlers);
    return *_handlers;
}

template<class Test>
void HandlerList::RemoveLast(Test test)
{
    // Walks backwards, so that of two equal handlers the one added last goes.
    for (std::size_t i = _handlers ? _handlers->size() : 0; i-- > 0;) {
        if (!test(*(*_handlers)[i]))
            continue;
        // The handler may hold its owner's last share, and the owner's destructor may come back to this list.
        const std::shared_ptr<Handler> removed = (*_handlers)[i];
        // Called only after a match, so that a vain removal copies nothing. The index still fits
        // the copy, where an iterator would not.
        Handlers& handlers = Edit();
        handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

} // namespace engine::detail

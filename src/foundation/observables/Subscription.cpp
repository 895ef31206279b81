/*
 * Stores the handlers of one observable and calls them in passes. A new subscription waits in a
 * second list until the next pass begins, and a disposed one is only marked until a sweep drops
 * it. Handles point weakly at their subscription, while the lists are shared with each running
 * pass.
 */
#include "foundation/observables/Subscription.h"

#include <algorithm>

namespace Zelk {
namespace {

using SubscriptionList = std::vector<std::shared_ptr<detail::Subsctiption>>;

void DropDisposed(SubscriptionList& list)
{
    std::erase_if(list, [](const auto& subscription) { return subscription->Disposed(); });
}

} // namespace

void Subscription::Dispose()
{
    if (const auto target = _target.lock())
        target->Dispose();
}

Subscription::operator bool() const
{
    const auto target = _target.lock();
    return target && !target->Disposed();
}

struct Subscribers::Lists {
    /// Entries leave only when the outermost pass ends, so that the indexes of every running pass stay good.
    class Pass {
    public:
        // Holding a share of the lists keeps them alive when a handler destroys the observable in
        // the middle of a pass.
        explicit Pass(std::shared_ptr<Lists> lists) : _lists(std::move(lists)) { ++_lists->_passes; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass()
        {
            if (--_lists->_passes == 0)
                DropDisposed(_lists->_subsctiptions);
        }

    private:
        std::shared_ptr<Lists> _lists;
    };

    SubscriptionList _subsctiptions;
    SubscriptionList _newSubscriptions;
    int _passes = 0;
    bool _valueExists = true;
};

Subscribers::~Subscribers()
{
    // The value's address dies with the observable, so running passes must make no further call.
    if (_lists)
        _lists->_valueExists = false;
}

Subscription Subscribers::Add(std::shared_ptr<detail::Subsctiption> subscription)
{
    if (!_lists)
        _lists = std::make_shared<Lists>();

    // A panel that opens and closes over a value that never changes must not make the list grow for ever.
    SubscriptionList& pending = _lists->_newSubscriptions;
    // Sweeping only when the next entry would force a reallocation keeps adding cheap. If three of
    // four entries in a full list of four are disposed, one stays and the list need not grow.
    if (pending.size() == pending.capacity())
        DropDisposed(pending);

    Subscription handle;
    handle._target = pending.emplace_back(std::move(subscription));
    return handle;
}

bool Subscribers::DisposeJoined(const Subscription& handle)
{
    const auto target = handle._target.lock();
    // An empty or expired handle locks to null, which matches no entry, so `target` is good to use
    // below.
    if (!_lists || std::ranges::count(_lists->_subsctiptions, target) == 0)
        return false;
    target->Dispose();
    return true;
}

void Subscribers::InvokeSubscribers(const void* value)
{
    if (!_lists)
        return;
    const Lists::Pass pass(_lists);
    Lists& lists = *_lists;
    std::ranges::move(lists._newSubscriptions, std::back_inserter(lists._subsctiptions));
    lists._newSubscriptions.clear();

    // The count is fixed before the first call. If the first of three handlers subscribes a fourth
    // and sets the value, the nested pass calls all four, and this one goes on with the second and
    // third only. Access is by index because that joining may reallocate the list.
    const std::size_t count = lists._subsctiptions.size();
    for (std::size_t i = 0; i < count && lists._valueExists; ++i)
        lists._subsctiptions[i]->Call(value);
}

} // namespace Zelk

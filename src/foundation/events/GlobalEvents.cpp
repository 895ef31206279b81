/*
 * Holds the process-wide table behind the header's templates, with one event object for each
 * payload type.
 */
#include "foundation/events/GlobalEvents.h"

#include <typeindex>
#include <unordered_map>

namespace Zelk {

struct GlobalEvents::Table : std::unordered_map<std::type_index, std::unique_ptr<BaseEvent>> {};

GlobalEvents::Table GlobalEvents::_events;

// The events die with the local table, when _events is already empty, so a RemoveListener call
// made meanwhile finds nothing and returns.
void GlobalEvents::Reset()
{
    // An owner that dies with its handler may still remove listeners.
    const Table forgotten = std::exchange(_events, {});
}

GlobalEvents::BaseEvent* GlobalEvents::Find(const std::type_info& payload)
{
    const auto found = _events.find(payload);
    return found == _events.end() ? nullptr : found->second.get();
}

void GlobalEvents::Register(const std::type_info& payload, std::unique_ptr<BaseEvent> event)
{
    _events.emplace(payload, std::move(event));
}

} // namespace Zelk

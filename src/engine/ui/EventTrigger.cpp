/*
 * Keeps a list of callbacks for each kind of UI event, read from content by the event's name, and
 * raises the one that matches.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Type.h"

namespace engine {

void EventTrigger::Describe(Type<EventTrigger>& type)
{
    type.Extends<Component>().Field("on", &EventTrigger::_lists);
}

bool EventTrigger::Handles(EventKind kind) const
{
    // `On` creates a list merely by being asked for it, so an entry alone proves nothing; it must
    // also hold a callback.
    const auto list = _lists.byKind.find(kind);
    return list != _lists.byKind.end() && !list->second.Empty();
}

void EventTrigger::Raise(EventKind kind, EventData& event) const
{
    // Without this check `at` would throw for a kind that has no list.
    if (Handles(kind))
        _lists.byKind.at(kind).Raise(event);
}

void EventTrigger::Lists::Read(const FieldReader& reader)
{
    for (const std::string& name : reader.MemberNames()) {
        const std::optional<EventKind> kind = ParseEnum<EventKind>(name);
        if (!kind || !IsDefined(*kind))
            throw ContentError("there is no UI event \"" + name + "\"");
        byKind[*kind].Read(reader.Member(name));
    }
}

void EventTrigger::Lists::Remap(const Remapping& remapping)
{
    for (auto& [kind, callbacks] : byKind)
        callbacks.Remap(remapping);
}

} // namespace engine

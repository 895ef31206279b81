#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <map>

namespace engine {

/// Lists of callbacks for the UI events of its object. It takes only the kinds that have a callback.
///
///     trigger->On(EventKind::PointerUp).Add(this, [this](const Ref<EventData>& event) { … });
class EventTrigger final : public Component {
public:
    using Callbacks = BoundEvent<const Ref<EventData>&>;

    static void Describe(Type<EventTrigger>& type);

    Callbacks& On(EventKind kind) { return _lists.byKind[kind]; }

    bool Handles(EventKind kind) const;
    void Raise(EventKind kind, EventData& event) const;

private:
    struct Lists {
        std::map<EventKind, Callbacks> byKind;

        void Read(const FieldReader& reader);
        void Remap(const Remapping& remapping);
    };

    Lists _lists;
};

} // namespace engine

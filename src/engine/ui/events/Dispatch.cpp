/*
 * Keeps a constant table that gives each event kind a name, a test for whether a component handles
 * it, and a call that delivers it. `FindHandler` climbs the parents until a component passes the
 * test. `Send` runs the handlers on one object and climbs no further, and `SendUpwards` joins the
 * two. An `EventTrigger` bypasses the table's test and call and answers for itself.
 */
#include "engine/ui/events/Dispatch.h"

#include "engine/core/Guard.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

namespace engine {

namespace {

/// How one kind of event reaches a component.
struct Route {
    std::string_view name;
    bool (*handles)(const Component&);
    void (*deliver)(Component&, EventData&);
};

// The reference casts throw on a mismatch, so the component must have passed the test for this
// kind, and the event must be of the type that the kind's handler takes.
template<class Handler, class Data>
void Deliver(void (Handler::*method)(Data&), Component& component, EventData& event)
{
    (dynamic_cast<Handler&>(component).*method)(dynamic_cast<Data&>(event));
}

// The method's value is not used. It is passed so that `Handler` can be deduced from it.
template<class Handler, class Data>
bool Implements(void (Handler::*)(Data&), const Component& component)
{
    return dynamic_cast<const Handler*>(&component) != nullptr;
}

// With the method as a template argument the lambdas capture nothing, and so convert to the plain
// function pointers of `Route`.
template<auto Method>
constexpr Route RouteTo(std::string_view name)
{
    return {name, [](const Component& component) { return Implements(Method, component); },
            [](Component& component, EventData& event) { Deliver(Method, component, event); }};
}

/// In the order of `EventKind`.
constexpr std::array Routes{
    RouteTo<&IPointerEnterHandler::OnPointerEnter>("OnPointerEnter"),
    RouteTo<&IPointerExitHandler::OnPointerExit>("OnPointerExit"),
    RouteTo<&IPointerDownHandler::OnPointerDown>("OnPointerDown"),
    RouteTo<&IPointerUpHandler::OnPointerUp>("OnPointerUp"),
    RouteTo<&IPointerClickHandler::OnPointerClick>("OnPointerClick"),
    RouteTo<&IPotentialDragHandler::OnPotentialDrag>("OnPotentialDrag"),
    RouteTo<&IBeginDragHandler::OnBeginDrag>("OnBeginDrag"),
    RouteTo<&IDragHandler::OnDrag>("OnDrag"),
    RouteTo<&IEndDragHandler::OnEndDrag>("OnEndDrag"),
    RouteTo<&IDropHandler::OnDrop>("OnDrop"),
    RouteTo<&IScrollHandler::OnScroll>("OnScroll"),
    RouteTo<&ISelectHandler::OnSelect>("OnSelect"),
    RouteTo<&IDeselectHandler::OnDeselect>("OnDeselect"),
    RouteTo<&IUpdateSelectedHandler::OnUpdateSelected>("OnUpdateSelected"),
    RouteTo<&IMoveHandler::OnMove>("OnMove"),
    RouteTo<&ISubmitHandler::OnSubmit>("OnSubmit"),
    RouteTo<&ICancelHandler::OnCancel>("OnCancel"),
};
// Checks the count only. Rows in the wrong order would still compile and reach the wrong handlers.
static_assert(Routes.size() == ToInt(EventKind::Cancel) + 1);

bool Handles(const Component& component, EventKind kind)
{
    if (!component.IsActiveAndEnabled())
        return false;
    const auto* const trigger = dynamic_cast<const EventTrigger*>(&component);
    return trigger ? trigger->Handles(kind) : Routes[ToInt(kind)].handles(component);
}

} // namespace

Ref<SceneObject> FindHandler(const Ref<SceneObject>& from, EventKind kind)
{
    for (SceneObject* object = from.Get(); object; object = object->Parent()) {
        for (const std::unique_ptr<Component>& component : object->Components()) {
            if (Handles(*component, kind))
                return object;
        }
    }
    return nullptr;
}

void Send(const Ref<SceneObject>& target, EventKind kind, EventData& event)
{
    if (!target)
        return;
    const Route& route = Routes[ToInt(kind)];
    // Set afresh for each send, so afterwards `used` speaks of this send alone. Without a target
    // the event stays as it was.
    event.used = false;
    event.selectedObject = EventSystem::Selected();
    ForEachEnabled<Component>(*target, [&](Component& component) {
        // Tested right before the call, so a component that an earlier handler has disabled is
        // skipped.
        if (!Handles(component, kind))
            return;
        Guarded(&component, route.name, [&] {
            if (const auto* const trigger = dynamic_cast<const EventTrigger*>(&component))
                trigger->Raise(kind, event);
            else
                route.deliver(component, event);
        });
    });
}

void SendUpwards(const Ref<SceneObject>& from, EventKind kind, EventData& event)
{
    Send(FindHandler(from, kind), kind, event);
}

} // namespace engine

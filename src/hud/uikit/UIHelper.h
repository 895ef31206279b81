#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class EventTrigger;
}

namespace Zelk::UI::Utils {

/// Whether touches are meant for the HUD rather than the world, and callbacks on event triggers.
class UIHelper {
public:
    /// Any current touch is over a UI element. Answered once a frame: later calls in that frame get the same answer.
    static bool IsPointerOverUI();
    /// The event's pressed, dragged or entered object lies on the layer "UI".
    static bool IsPointerOverUI(const engine::PointerEventData* eventData);
    /// Some UI graphic that takes hits at the screen point lies on the layer "UI".
    static bool CheckObjectsUnderPoint(Vector2 position);
    /// Calls `onEvent` with the data of each event of that kind on the trigger's object.
    static void AddEventTriggerEntry(engine::EventTrigger& trigger, engine::EventKind kind,
                                     const engine::Action<const Ref<engine::EventData>&>& onEvent);

    static void Reset();
};

} // namespace Zelk::UI::Utils

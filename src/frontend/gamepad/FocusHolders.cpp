/*
 * Puts the UI focus on a control of a screen and brings it back when it goes missing. Showing the
 * screen, calling Select and finding the focus lost in Update all start SelectLater, which waits a
 * frame and is the one place here that sets the focus. The virtual Element supplies the preferred
 * control, so MultiSelectableScript changes only that choice and shares the rest.
 */
#include "frontend/gamepad/FocusHolders.h"

#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Zelk {

void SelectableScript::Describe(engine::Type<SelectableScript>& type)
{
    type.Field("element", &SelectableScript::element)
        .Field("orElse", &SelectableScript::orElse)
        .Operation("Select", &SelectableScript::Select);
}

bool SelectableScript::ParentContainsChild(const SceneObject& parent, const SceneObject& child)
{
    for (const SceneObject* above = child.Parent(); above; above = above->Parent()) {
        if (above == &parent)
            return true;
    }
    return false;
}

Ref<engine::Selectable> SelectableScript::FirstSelectableBelow(const SceneObject& container)
{
    for (engine::Selectable* control : engine::Selectable::All()) {
        const SceneObject& object = control->GetSceneObject();
        if (control->IsInteractable() && ParentContainsChild(container, object) && engine::Canvas::Shows(object))
            return control;
    }
    return nullptr;
}

bool SelectableScript::FocusLost()
{
    const Ref<SceneObject> focused = engine::EventSystem::Selected();
    return !focused || !focused->ActiveInHierarchy() || !engine::Canvas::Shows(*focused);
}

void SelectableScript::Select(Ref<engine::Selectable> target)
{
    // False lets this request replace a focus that is already set.
    StartRoutine(SelectLater(std::move(target), false));
}

void SelectableScript::OnEnable()
{
    Select(Element());
}

// A routine starts in each frame that still finds the focus lost. Once one of them sets it, those
// still waiting see it and stop.
void SelectableScript::Update()
{
    // A screen that its canvas hides leaves the focus to the one on top.
    if (FocusLost() && engine::Canvas::Shows(GetSceneObject()))
        StartRoutine(SelectLater(Element(), true));
}

engine::Routine SelectableScript::SelectLater(Ref<engine::Selectable> target, bool whileLost)
{
    co_await engine::NextFrame();
    // A search for a lost focus gives way to a focus that someone set in the meantime.
    if (whileLost && !FocusLost())
        co_return;
    if (!target)
        target = FirstSelectableBelow(GetSceneObject());
    // `orElse` must be interactable and visible, like a control found by the search; a target
    // passed in is taken without these tests.
    if (!target && orElse && orElse->IsInteractable() && engine::Canvas::Shows(orElse->GetSceneObject()))
        target = orElse;
    if (target)
        engine::EventSystem::SetSelected(&target->GetSceneObject());
}

void MultiSelectableScript::Describe(engine::Type<MultiSelectableScript>& type)
{
    type.Extends<SelectableScript>().Field("elements", &MultiSelectableScript::elements);
}

Ref<engine::Selectable> MultiSelectableScript::GetElement() const
{
    // Null entries and controls that do not run are passed over. A null answer sends SelectLater
    // to its search below the screen.
    for (const Ref<engine::Selectable>& candidate : elements) {
        if (candidate && candidate->IsActiveAndEnabled())
            return candidate;
    }
    return nullptr;
}

} // namespace Zelk

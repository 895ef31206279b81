/*
 * Raises `onClick` for a left click or a submit, both by way of `Press`, which checks that the
 * button accepts input.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/Type.h"

namespace engine {

void Button::Describe(Type<Button>& type)
{
    type.Extends<Selectable>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

void Button::Press()
{
    if (AcceptsInput())
        onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& event)
{
    if (event.button == PointerButton::Left)
        Press();
}

void Button::OnSubmit(EventData&)
{
    // Comes before `Press`, whose listeners may disable the button.
    FlashPressed();
    Press();
}

} // namespace engine

#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Type<Button>& type);

    /// Raises `onClick`, if the button is running and interactable.
    void Press();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData& event) override;

    BoundEvent<> onClick;
};

} // namespace engine

#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "foundation/Prelude.h"

#include <string>

namespace engine {
class InputField;
class ScrollView;
} // namespace engine

namespace Zelk::UI::Utils {

/// An invisible area over a list: its drags scroll the list while dragging is on, its wheel turns always do, and a
/// press that is no drag tells its click event.
class ScrollRectInputWrapper : public engine::Graphic,
                               public engine::IPotentialDragHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IScrollHandler,
                               public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<ScrollRectInputWrapper>& type);

    void SetDragEnabled(bool dragEnabled) { _inputEnabled = dragEnabled; }
    bool DragEnabled() const { return _inputEnabled; }

    void OnPotentialDrag(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnScroll(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

    engine::BoundEvent<> OnClickEvent;

private:
    bool Forwards() const { return _inputEnabled && _target; }

    Ref<engine::ScrollView> _target;
    bool _inputEnabled = true;
};

} // namespace Zelk::UI::Utils

namespace Zelk::UI {

/// Selects the whole text of its field when the field takes the focus, so that typing replaces it.
class SelectTextOnFocusHandler : public engine::Component {
public:
    static void Describe(engine::Type<SelectTextOnFocusHandler>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// After the frame's updates, so that the field's own handling of the focus has run.
    void LateUpdate() override;

private:
    void OnFocus(const std::string& text);

    Ref<engine::InputField> _inputField;
    bool _selectOnFocus = false;
};

} // namespace Zelk::UI

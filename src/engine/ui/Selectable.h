#pragma once

#include "engine/core/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Graphic;
class Sprite;

NAMED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// Whether a setter raises the change event.
enum class Notify { No, Yes };

/// The tints of a control's states.
struct ColorBlock {
    Color normal = Color::White;
    Color highlighted{0.92f, 0.92f, 0.92f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color selected = Color::White;
    Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f;

    static void Describe(Type<ColorBlock>& type);
    Color Of(SelectionState state) const;
    bool operator==(const ColorBlock&) const = default;
};

/// The pictures of a control's states. Where one is missing, the image shows its own.
struct SpriteBlock {
    Shared<Sprite> highlighted;
    Shared<Sprite> pressed;
    Shared<Sprite> selected;
    Shared<Sprite> disabled;

    static void Describe(Type<SpriteBlock>& type);
    Shared<Sprite> Of(SelectionState state) const;
};

/// The base of controls: it shows its state, takes the selection and hands it on to its neighbours.
class Selectable : public UIComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    NESTED_NAMED_ENUM(Transition, None, ColorTint, SpriteSwap);
    /// The directions in which neighbours are looked for. With `None` neither a press nor a neighbour selects it.
    NESTED_NAMED_ENUM(Navigation, None, Horizontal, Vertical, Automatic, Explicit);

    Selectable();
    ~Selectable() override;

    static void Describe(Type<Selectable>& type);

    /// Those that are running, in the order in which they were enabled.
    static const std::vector<Selectable*>& All();

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Also asks the canvas groups above.
    bool IsInteractable() const;

    void Select();
    SelectionState CurrentState() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    /// By default the graphic on the same object.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);

    Navigation GetNavigation() const { return _navigation; }
    void SetNavigation(Navigation navigation) { _navigation = navigation; }
    void SetNeighbour(MoveDirection direction, Ref<Selectable> neighbour);
    /// The named neighbour, or else the nearest control that way which shows and is not covered.
    Ref<Selectable> FindNeighbour(MoveDirection direction) const;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnMove(MoveEventData& event) override;

protected:
    /// Shows a new state.
    virtual void DoStateTransition(SelectionState state, bool instant);

    explicit Selectable(Navigation navigation);

    /// Whether it is running and interactable.
    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }
    /// Looks pressed for a moment, as the answer to a submit.
    void FlashPressed();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnCanvasChanged() override;

private:
    friend class EventSystem;

    using Neighbour = Ref<Selectable> Selectable::*;

    static Neighbour NeighbourField(MoveDirection direction);
    void ShowFocusMark() const;
    void ShowState();
    void ShowStateAnew(bool instant);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteBlock _sprites;
    Ref<Graphic> _targetGraphic;
    Ref<Graphic> _focusMark;
    Navigation _navigation = Navigation::Automatic;
    Ref<Selectable> _left;
    Ref<Selectable> _up;
    Ref<Selectable> _right;
    Ref<Selectable> _down;

    SelectionState _shownState = SelectionState::Normal;
    bool _hovered = false;
    bool _held = false;
    bool _flashing = false;
    bool _selected = false;
};

} // namespace engine

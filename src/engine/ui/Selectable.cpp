/*
 * Turns pointer, selection and move events into one visible state for a control. The event
 * callbacks only set flags; `CurrentState` derives the state from them, and `ShowState` passes it
 * on to the virtual `DoStateTransition` when it differs from the one last shown. `ShowStateAnew`
 * skips that comparison, for changes of look rather than of state. Enabled controls also stand in
 * a shared list, and `FindNeighbour` picks where a move takes the selection.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/Navigation.h"

namespace engine {

namespace {

constexpr float FlashSeconds = 0.1f;

// Bare pointers that own nothing: `OnEnable` adds a control and `OnDisable` has to take it out
// again.
std::vector<Selectable*> running;

} // namespace

void ColorBlock::Describe(Type<ColorBlock>& type)
{
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("selected", &ColorBlock::selected)
        .Field("disabled", &ColorBlock::disabled)
        .Field("multiplier", &ColorBlock::multiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::Of(SelectionState state) const
{
    // The array follows the order of `SelectionState`, so a state added or moved there has to be
    // added or moved here too.
    return std::array{normal, highlighted, pressed, selected, disabled}.at(ToInt(state));
}

void SpriteBlock::Describe(Type<SpriteBlock>& type)
{
    type.Field("highlighted", &SpriteBlock::highlighted)
        .Field("pressed", &SpriteBlock::pressed)
        .Field("selected", &SpriteBlock::selected)
        .Field("disabled", &SpriteBlock::disabled);
}

Shared<Sprite> SpriteBlock::Of(SelectionState state) const
{
    // `Normal` has no sprite of its own: the empty one clears the override that an earlier state
    // has set.
    return std::array{Shared<Sprite>(), highlighted, pressed, selected, disabled}.at(ToInt(state));
}

Selectable::Selectable() = default;

Selectable::Selectable(Navigation navigation) : _navigation(navigation) {}

Selectable::~Selectable() = default;

void Selectable::Describe(Type<Selectable>& type)
{
    type.Extends<Component>()
        .Field("interactable", &Selectable::_interactable)
        .Field("transition", &Selectable::_transition)
        .Field("colors", &Selectable::_colors)
        .Field("sprites", &Selectable::_sprites)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("focusMark", &Selectable::_focusMark)
        .Field("navigation", &Selectable::_navigation)
        .Field("left", &Selectable::_left)
        .Field("up", &Selectable::_up)
        .Field("right", &Selectable::_right)
        .Field("down", &Selectable::_down)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

const std::vector<Selectable*>& Selectable::All()
{
    return running;
}

void Selectable::SetInteractable(bool interactable)
{
    // `std::exchange` stores the new value and returns the old one, so setting the same value
    // again ends here.
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    // A control that takes no more input gives up the selection first, so that the state shown
    // below no longer counts it as selected.
    if (!interactable && EventSystem::Selected() == &GetSceneObject())
        EventSystem::SetSelected(nullptr);
    ShowState();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::Select()
{
    EventSystem::SetSelected(GetSceneObject());
}

SelectionState Selectable::CurrentState() const
{
    // The order of the tests is the precedence. A control that is hovered and selected shows
    // `Selected`; once held it shows `Pressed`; and if a canvas group above forbids interaction it
    // shows `Disabled`, whatever the flags say.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_held || _flashing)
        return SelectionState::Pressed;
    if (_selected)
        return SelectionState::Selected;
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::SetTransition(Transition transition)
{
    _transition = transition;
    // The state is the same but its look is not, so `ShowState` would find nothing to do.
    ShowStateAnew(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    if (std::exchange(_colors, colors) != colors)
        ShowStateAnew(false);
}

Ref<Graphic> Selectable::TargetGraphic() const
{
    return _targetGraphic ? _targetGraphic : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic)
{
    if (std::exchange(_targetGraphic, std::move(graphic)) != _targetGraphic)
        ShowStateAnew(true);
}

void Selectable::SetNeighbour(MoveDirection direction, Ref<Selectable> neighbour)
{
    this->*NeighbourField(direction) = std::move(neighbour);
}

Ref<Selectable> Selectable::FindNeighbour(MoveDirection direction) const
{
    // A named neighbour that is disabled or not interactable is passed over, and the search below
    // may still find another.
    if (const Ref<Selectable>& named = this->*NeighbourField(direction); named && named->AcceptsInput())
        return named;
    // The search runs only if the navigation covers the axis of the move. With `Vertical`, a move
    // to the left gives `oneWay` = `Horizontal`, which does not match, so the result is null.
    // `Explicit` and `None` never search.
    const Navigation oneWay = AxisOf(direction) == Horizontal ? Navigation::Horizontal : Navigation::Vertical;
    return _navigation == Navigation::Automatic || _navigation == oneWay ? FindNearest(*this, direction) : nullptr;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData& event)
{
    if (event.button != PointerButton::Left || !IsInteractable())
        return;
    _held = true;
    // The selection moves after `_held` is set, so the `OnSelect` this may cause already shows the
    // control as pressed.
    if (_navigation != Navigation::None)
        EventSystem::SetSelected(GetSceneObject(), &event);
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& event)
{
    // Unlike the press, the release does not ask whether the control is interactable. One that was
    // disabled while held would otherwise stay held.
    if (event.button != PointerButton::Left)
        return;
    _held = false;
    ShowState();
}

void Selectable::OnSelect(EventData&)
{
    _selected = true;
    ShowFocusMark();
    ShowState();
}

void Selectable::OnDeselect(EventData&)
{
    _selected = false;
    ShowFocusMark();
    ShowState();
}

void Selectable::OnMove(MoveEventData& event)
{
    if (const Ref<Selectable> neighbour = FindNeighbour(event.direction))
        EventSystem::SetSelected(neighbour->GetSceneObject(), &event);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    const Ref<Graphic> target = TargetGraphic();
    // The multiplier scales the tint of the state: a grey of 0.75 with a multiplier of 2 gives
    // 1.5. With `Transition::None` neither branch runs, and the target stays as it is.
    if (target && _transition == Transition::ColorTint)
        target->CrossFadeColor(_colors.Of(state) * _colors.multiplier, instant ? 0 : _colors.fadeDuration, true, true);
    else if (target.Is<Image>() && _transition == Transition::SpriteSwap)
        target.As<Image>()->SetOverrideSprite(_sprites.Of(state));
}

void Selectable::FlashPressed()
{
    if (!IsActiveAndEnabled())
        return;
    // The flag makes `CurrentState` answer `Pressed` until the tween completes. Should the control
    // be disabled before that, `OnDisable` clears the flag itself.
    _flashing = true;
    ShowState();
    const auto end = [this] {
        _flashing = false;
        ShowState();
    };
    Tween::Start(this, 0, 1, FlashSeconds, nullptr).Unscaled().OnComplete(end);
}

void Selectable::OnEnable()
{
    UIComponent::OnEnable();
    running.push_back(this);
    // `OnDisable` has cleared the flag, and the selection may have changed in the meantime, so the
    // event system is asked.
    _selected = EventSystem::Selected() == &GetSceneObject();
    ShowFocusMark();
    // Shown even if `_shownState` already matches, because `OnDisable` put the look back to normal
    // without recording it.
    ShowStateAnew(true);
}

void Selectable::OnDisable()
{
    UIComponent::OnDisable();
    std::erase(running, this);
    _hovered = _held = _flashing = _selected = false;
    ShowFocusMark();
    // The qualified call runs this class's version even where a derived class overrides it. It
    // goes round `ShowStateAnew`, which does nothing for a control that is not running.
    Selectable::DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnParentChanged()
{
    UIComponent::OnParentChanged();
    // Other canvas groups may stand above the object now, which can change what `IsInteractable`
    // answers.
    ShowState();
}

void Selectable::OnCanvasChanged()
{
    ShowState();
}

Selectable::Neighbour Selectable::NeighbourField(MoveDirection direction)
{
    // The order has to match `MoveDirection`, whose value is the index.
    return std::array{&Selectable::_left, &Selectable::_up, &Selectable::_right, &Selectable::_down}.at(
        ToInt(direction));
}

void Selectable::ShowFocusMark() const
{
    if (_focusMark)
        _focusMark->SetEnabled(_selected && EventSystem::IsNavigating());
}

void Selectable::ShowState()
{
    if (CurrentState() != _shownState)
        ShowStateAnew(false);
}

void Selectable::ShowStateAnew(bool instant)
{
    // Nothing is recorded here, so a change made while the control is off is shown by the next
    // `OnEnable`.
    if (!IsActiveAndEnabled())
        return;
    _shownState = CurrentState();
    DoStateTransition(_shownState, instant);
}

} // namespace engine

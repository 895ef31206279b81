/*
 * Small HUD components that turn enabling, pointer events and frame updates into changes of
 * buttons, toggles, labels and scroll views. They share no state with one another: each works on
 * its own fields, and two of them reach the player's HUD through `Game`. Several depend on the
 * order of their steps, such as turning toggles off before one is turned on, or stopping a repeat
 * before the next press.
 */
#include "hud/uikit/SmallBehaviours.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "screens/pda/PdaHUD.h"

#include <cmath>

namespace Zelk {

namespace {

// Multiplies the wait between repeated clicks, so each wait is half the last and the clicks come
// faster, down to the minimum.
constexpr float RepeatSlowdown = 0.5f;
constexpr float ProgressTolerance = 1e-5f;

bool IsActiveItem(const Ref<SceneObject>& item)
{
    return item && item->ActiveSelf();
}

} // namespace

void ButtonSwitcher::Describe(engine::Type<ButtonSwitcher>& type)
{
    type.Field("_items", &ButtonSwitcher::_items)
        .Field("_changed", &ButtonSwitcher::_changed)
        .Field("_currentIdx", &ButtonSwitcher::_currentIdx)
        .Operation("Next", &ButtonSwitcher::Next)
        .Operation("Prev", &ButtonSwitcher::Prev);
}

void ButtonSwitcher::OnEnable()
{
    // Each enabling starts again from the first item, and listeners are not told.
    _currentIdx = 0;
    Invalidate(false);
}

void ButtonSwitcher::Next()
{
    ++_currentIdx;
    Invalidate(true);
}

void ButtonSwitcher::Prev()
{
    --_currentIdx;
    Invalidate(true);
}

void ButtonSwitcher::Invalidate(bool invokeChanged)
{
    const int count = static_cast<int>(_items.size());
    if (count == 0)
        return;
    // The remainder keeps the sign of the index in C++, hence the correction: stepping back from 0
    // among three items gives -1, which becomes 2.
    _currentIdx %= count;
    if (_currentIdx < 0)
        _currentIdx += count;
    // One turn round the items at most: with none active, the index stays and nothing is announced.
    int looked = 0;
    // With the last of three items inactive, `Next` from 1 lands on 2 and moves on to 0. If none
    // is active, `looked` reaches the count and the index is back where it began.
    while (!IsActiveItem(_items[static_cast<std::size_t>(_currentIdx)]) && looked < count) {
        _currentIdx = (_currentIdx + 1) % count;
        ++looked;
    }
    const bool found = looked < count;
    for (int i = 0; i < count; ++i) {
        // Items are hidden by zero scale and not by deactivating them, because the active flag is
        // what the search above reads to decide which items can be chosen.
        if (const Ref<SceneObject>& item = _items[static_cast<std::size_t>(i)])
            item->GetTransform().SetLocalScale(Vector3(i == _currentIdx ? 1.0f : 0.0f));
    }
    if (invokeChanged && found)
        _changed.Raise(_items[static_cast<std::size_t>(_currentIdx)]);
}

void HoldButton::Describe(engine::Type<HoldButton>& type)
{
    type.Field("OnHold", &HoldButton::OnHold);
}

void HoldButton::OnPointerDown(engine::PointerEventData&)
{
    // The flag makes the events alternate: a second press while held raises nothing.
    if (_hold)
        return;
    _hold = true;
    OnHold.Raise(true);
}

void HoldButton::OnPointerUp(engine::PointerEventData&)
{
    Release();
}

void HoldButton::OnPointerExit(engine::PointerEventData&)
{
    Release();
}

// Both lifting and leaving end here, so a release followed by an exit raises false just once.
void HoldButton::Release()
{
    if (!_hold)
        return;
    _hold = false;
    OnHold.Raise(false);
}

void ButtonHoldScript::Describe(engine::Type<ButtonHoldScript>& type)
{
    type.Field("time", &ButtonHoldScript::time)
        .Field("button", &ButtonHoldScript::button)
        .Field("image", &ButtonHoldScript::image)
        .Field("onClick", &ButtonHoldScript::onClick)
        .Operation("SetProgress", &ButtonHoldScript::SetProgress);
}

void ButtonHoldScript::Start()
{
    SetProgress(0);
}

void ButtonHoldScript::SetProgress(float t)
{
    // Compares with the last accepted value, so tiny steps add up: with steps of 0.000004, the
    // third one gets through.
    if (std::abs(t - currentProgress) <= ProgressTolerance)
        return;
    currentProgress = t;
    if (image)
        image->SetFillAmount(t);
}

void LongPressButtonExtend::Describe(engine::Type<LongPressButtonExtend>& type)
{
    type.Field("_startTime", &LongPressButtonExtend::_startTime)
        .Field("_minTick", &LongPressButtonExtend::_minTick)
        .Field("_button", &LongPressButtonExtend::_button);
}

void LongPressButtonExtend::OnEnable()
{
    if (!_button)
        _button = GetComponent<engine::Button>();
}

void LongPressButtonExtend::OnPointerDown(engine::PointerEventData&)
{
    // A second press during a running repeat must not start another routine, or the clicks would
    // double.
    if (_pressHandler.IsRunning())
        return;
    // The delay shrinks while the button is held, so every new press has to restore it.
    _delay = _startTime;
    _pressHandler = StartRoutine(Repeat());
}

void LongPressButtonExtend::OnPointerUp(engine::PointerEventData&)
{
    DisableHandler();
}

void LongPressButtonExtend::OnPointerExit(engine::PointerEventData&)
{
    DisableHandler();
}

// Ends the repeat when the component is disabled in the middle of a press.
void LongPressButtonExtend::OnDisable()
{
    DisableHandler();
}

void LongPressButtonExtend::DisableHandler()
{
    _pressHandler.Stop();
    _pressHandler = {};
}

// Has no end of its own and runs until `DisableHandler` stops it.
engine::Routine LongPressButtonExtend::Repeat()
{
    while (true) {
        // The wait comes before the first click, so a press shorter than `_startTime` raises
        // nothing here. With a start of 0.8 and a minimum of 0.1, the waits are 0.8, 0.4, 0.2, 0.1
        // and then 0.1 each time.
        co_await engine::Seconds(_delay);
        _delay = std::max(_delay * RepeatSlowdown, _minTick);
        if (_button)
            _button->onClick.Raise();
    }
}

void ButtonClickHandler::Describe(engine::Type<ButtonClickHandler>& type)
{
    type.Field("leftClick", &ButtonClickHandler::leftClick)
        .Field("middleClick", &ButtonClickHandler::middleClick)
        .Field("rightClick", &ButtonClickHandler::rightClick);
}

void ButtonClickHandler::OnPointerClick(engine::PointerEventData& event)
{
    switch (event.button) {
    case engine::PointerButton::Left:
        leftClick.Raise();
        break;
    case engine::PointerButton::Right:
        rightClick.Raise();
        break;
    case engine::PointerButton::Middle:
        middleClick.Raise();
        break;
    }
}

void MenuBackgroundOnClickHandler::Describe(engine::Type<MenuBackgroundOnClickHandler>&) {}

void MenuBackgroundOnClickHandler::OnPointerClick(engine::PointerEventData&)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->CloseMenu();
}

void MenuToggleTextColorChange::Describe(engine::Type<MenuToggleTextColorChange>& type)
{
    type.Field("_toggle", &MenuToggleTextColorChange::_toggle)
        .Field("_label", &MenuToggleTextColorChange::_label)
        .Field("_normalColor", &MenuToggleTextColorChange::_normalColor)
        .Field("_selectedColor", &MenuToggleTextColorChange::_selectedColor)
        .Operation("OnValueChanged", &MenuToggleTextColorChange::OnValueChanged);
}

void MenuToggleTextColorChange::OnValueChanged()
{
    // Reads the state from the toggle instead of taking it as an argument, so it can be called at
    // any time to bring the colour up to date.
    if (_toggle && _label)
        _label->SetColor(_toggle->IsOn() ? _selectedColor : _normalColor);
}

void ToggleGroupInitializer::Describe(engine::Type<ToggleGroupInitializer>& type)
{
    type.Field("_toggles", &ToggleGroupInitializer::_toggles);
}

void ToggleGroupInitializer::OnEnable()
{
    if (_toggles.empty())
        return;
    // Listeners hear of every toggle, also of those whose value did not change.
    for (const Ref<engine::Toggle>& toggle : _toggles) {
        if (!toggle)
            continue;
        toggle->SetIsOn(false);
        toggle->onValueChanged.Raise(false);
    }
    // Comes after the loop, so the first toggle hears false and then true, and its true is the
    // last event raised here. If the first entry is null, no toggle is turned on.
    if (const Ref<engine::Toggle>& first = _toggles.front()) {
        first->SetIsOn(true);
        first->onValueChanged.Raise(true);
    }
}

void UIScrollDispatcher::Describe(engine::Type<UIScrollDispatcher>& type)
{
    type.Field("_scrollRect", &UIScrollDispatcher::_scrollRect)
        .Field("_distanceThreshold", &UIScrollDispatcher::_distanceThreshold)
        .Field("_cosAngleTollerance", &UIScrollDispatcher::_cosAngleTollerance)
        .Field("_disallowSimultaneousHandling", &UIScrollDispatcher::_disallowSimultaneousHandling);
}

void UIScrollDispatcher::OnDrag(engine::PointerEventData& eventData)
{
    if (!_scrollRect)
        return;
    const Vector2 travelled = eventData.position - eventData.pressPosition;
    // The squared distance is compared, so the threshold is in squared units: 100 stands for a
    // travel of 10.
    if (engine::Dot(travelled, travelled) < _distanceThreshold)
        return;
    // Uses the latest movement, not the whole travel. The absolute x of a unit vector is the
    // cosine of its angle to the horizontal: with a limit of 0.5, the direction (0.6, 0.8) is
    // ignored, and only movements steeper than 60 degrees pass.
    const Vector2 direction = engine::Normalized(eventData.delta);
    if (std::abs(direction.x) >= _cosAngleTollerance)
        return;
    // Makes the scroll view the pointer's drag target in place of the current one.
    if (_disallowSimultaneousHandling)
        eventData.pointerDrag = &_scrollRect->GetSceneObject();
    // The view is told of the drag's beginning before it gets the movement.
    _scrollRect->OnBeginDrag(eventData);
    _scrollRect->OnDrag(eventData);
}

void NotifyHUD::Describe(engine::Type<NotifyHUD>&) {}

void NotifyHUD::Update()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<PdaHUD> pda = hud ? hud->Pda : nullptr;
    // Deactivates its own object once the PDA is shown, so something else has to activate it
    // again.
    if (pda && pda->IsShown())
        GetSceneObject().SetActive(false);
}

void TextHolder::Describe(engine::Type<TextHolder>& type)
{
    type.Field("_text", &TextHolder::_text);
}

void UIRotate::Describe(engine::Type<UIRotate>& type)
{
    type.Field("value", &UIRotate::value).Operation("SetZ", &UIRotate::SetZ);
}

void UIRotate::SetZ(float z)
{
    value = z;
    // Sets all three angles, so any x or y rotation is reset to zero.
    GetTransform().SetLocalEulerAngles({0, 0, z});
}

namespace UI::Utils {

void ToggleGroupFirstActivator::Describe(engine::Type<ToggleGroupFirstActivator>& type)
{
    type.Field("_toggleGroup", &ToggleGroupFirstActivator::_toggleGroup);
}

void ToggleGroupFirstActivator::OnEnable()
{
    if (!_toggleGroup)
        return;
    const std::vector<Ref<engine::Toggle>> on = _toggleGroup->ActiveToggles();
    if (on.empty())
        return;
    const Ref<engine::Toggle>& first = on.front();
    const Ref<engine::Toggle>& last = on.back();
    // The last goes off before the first goes on. With a single active toggle both are the same
    // one, and the opposite order would leave it off. Toggles between the two are not touched
    // here.
    if (last && last->IsOn())
        last->SetIsOn(false);
    if (first && !first->IsOn())
        first->SetIsOn(true);
}

void ToggleGroupResetter::Describe(engine::Type<ToggleGroupResetter>& type)
{
    type.Field("_toggleGroup", &ToggleGroupResetter::_toggleGroup);
}

// Clears the group on disabling, so no choice is carried over to the next time it is shown.
void ToggleGroupResetter::OnDisable()
{
    if (_toggleGroup)
        _toggleGroup->SetAllOff();
}

} // namespace UI::Utils

} // namespace Zelk

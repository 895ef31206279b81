/*
 * Switches toggles on and off, fades their checkmarks and lets a group keep at most one on.
 * Toggles join their group when enabled and leave it when disabled. Clicks, submits and code go
 * through Set, which asks the group for leave and then has it switch off the others.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/Type.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr float CheckmarkFadeSeconds = 0.1f;

} // namespace

void Toggle::Describe(Type<Toggle>& type)
{
    type.Extends<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("checkmark", &Toggle::_checkmark)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    // Must come before the field changes, as it removes the toggle from the group named there.
    LeaveGroup();
    _group = std::move(group);
    if (IsActiveAndEnabled())
        JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event)
{
    if (event.button == PointerButton::Left)
        Flip();
}

void Toggle::OnSubmit(EventData&)
{
    Flip();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowCheckmark(0);
    JoinGroup();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    LeaveGroup();
}

void Toggle::Set(bool on, Notify notify)
{
    if (on == _isOn)
        return;
    const bool grouped = _group && _group->Enabled() && IsActiveAndEnabled();
    // This toggle is on and has joined, so a count of one means that it is the last.
    if (grouped && !on && !_group->AllowsSwitchOff() && _group->ActiveToggles().size() == 1)
        return;

    _isOn = on;
    ShowCheckmark(CheckmarkFadeSeconds);
    if (grouped && on)
        _group->SwitchOffAllBut(this, notify);
    // Listeners called while the others went off may have switched this one off again, and its old
    // state must not be reported.
    if (notify == Notify::Yes && _isOn == on)
        onValueChanged.Raise(on);
}

void Toggle::SwitchOff(Notify notify)
{
    // Does not ask the group, which would otherwise refuse to let its last toggle go.
    if (!std::exchange(_isOn, false))
        return;
    ShowCheckmark(CheckmarkFadeSeconds);
    if (notify == Notify::Yes)
        onValueChanged.Raise(false);
}

void Toggle::Flip()
{
    if (AcceptsInput())
        SetIsOn(!_isOn);
}

void Toggle::JoinGroup()
{
    if (!_group)
        return;
    _group->_toggles.emplace_back(this);
    // A toggle that joins while on wins over those already there.
    if (_isOn && _group->Enabled())
        _group->SwitchOffAllBut(this, Notify::Yes);
}

void Toggle::LeaveGroup()
{
    if (_group)
        std::erase(_group->_toggles, this);
}

void Toggle::ShowCheckmark(float seconds) const
{
    if (_checkmark)
        _checkmark->CrossFadeAlpha(_isOn ? 1 : 0, seconds, true);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type)
{
    type.Extends<Component>()
        .Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff)
        .Operation("SetAllOff", &ToggleGroup::SetAllOff);
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const
{
    std::vector<Ref<Toggle>> active = _toggles;
    std::erase_if(active, [](const Ref<Toggle>& toggle) { return !toggle || !toggle->IsOn(); });
    return active;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, Notify notify) const
{
    // Works on a copy of the list, so listeners may make toggles join or leave meanwhile.
    for (const Ref<Toggle>& toggle : ActiveToggles()) {
        if (toggle && toggle != kept)
            toggle->SwitchOff(notify);
    }
}

} // namespace engine

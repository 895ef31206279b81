/*
 * Stores the value as it was given, and clamps and steps it whenever it is read. Presses and drags
 * become fractions of the track, less the grip, and reach Set by the same way as values from code.
 * Set moves the handle and raises the event only if the stepped value has changed.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

/// The handle of a very long list must still be large enough to take hold of.
constexpr float MinHandleShare = 0.08f;
constexpr float FreeStep = 0.1f;

} // namespace

void Scrollbar::Describe(Type<Scrollbar>& type)
{
    type.Extends<TrackControl>()
        .Field("value", &Scrollbar::_value)
        .Field("size", &Scrollbar::_size)
        .Field("numberOfSteps", &Scrollbar::_numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Operation("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetSize(float size)
{
    if (std::exchange(_size, Clamp01(size)) != Clamp01(size))
        ShowValue();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    _numberOfSteps = steps;
    ShowValue();
}

void Scrollbar::OnPointerDown(PointerEventData& event)
{
    TrackControl::OnPointerDown(event);
    if (!Accepts(event))
        return;
    if (IsOnHandle(event.position)) {
        // The handle's start covers only the free part of the track. At value 0.5 and share 0.2 it
        // is at 0.4, so a press at 0.45 gives a grip of 0.05.
        _grip = FractionAt(event.position, Handle()).value_or(0) - Value() * (1 - HandleShare());
    } else {
        // Brings the handle's middle under the pointer.
        _grip = HandleShare() / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(PointerEventData& event)
{
    const std::optional<float> fraction = FractionAt(event.position, Handle());
    // A handle that fills the track cannot move, and the division would be by zero.
    if (fraction && Accepts(event) && HandleShare() < 1)
        SetValue((*fraction - _grip) / (1 - HandleShare()));
}

void Scrollbar::OnEnable()
{
    TrackControl::OnEnable();
    ShowValue();
}

void Scrollbar::Step(float sign)
{
    SetValue(Value() + sign * (_numberOfSteps > 1 ? 1 / static_cast<float>(_numberOfSteps - 1) : FreeStep));
}

float Scrollbar::Stepped(float value) const
{
    const auto gaps = static_cast<float>(_numberOfSteps - 1);
    // Five steps have four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    return _numberOfSteps > 1 ? Round(Clamp01(value) * gaps) / gaps : Clamp01(value);
}

float Scrollbar::HandleShare() const
{
    return Clamp(_size, MinHandleShare, 1);
}

void Scrollbar::Set(float value, Notify notify)
{
    if (Stepped(std::exchange(_value, value)) == Value())
        return;
    ShowValue();
    if (notify == Notify::Yes)
        onValueChanged.Raise(Value());
}

void Scrollbar::ShowValue() const
{
    const float start = Value() * (1 - HandleShare());
    if (Handle())
        Span(*Handle(), start, start + HandleShare());
}

} // namespace engine

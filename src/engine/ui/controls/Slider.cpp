/*
 * Keeps a number within its range and shows it through the handle's anchors and a fill. Pointer
 * positions become fractions of the track and, like values from code, end in Set, which stores the
 * allowed value, redraws and raises the event on a change.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {

constexpr float StepsInRange = 20;

} // namespace

void Slider::Describe(Type<Slider>& type)
{
    type.Extends<TrackControl>()
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("value", &Slider::_value)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("fill", &Slider::_fill)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Operation("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::SetMinValue(float value)
{
    _minValue = value;
    // Setting the value again pulls it into the new range and reports it if that changed it.
    SetValue(_value);
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole)
{
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::OnPointerDown(PointerEventData& event)
{
    TrackControl::OnPointerDown(event);
    if (!Accepts(event))
        return;
    _grip = 0;
    // On the handle the grip keeps the value from jumping. Beside it the grip stays 0, so the
    // value goes straight to the pointer.
    if (IsOnHandle(event.position))
        _grip = FractionUnder(event).value_or(0) - NormalizedValue();
    else
        OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event)
{
    if (const std::optional<float> fraction = FractionUnder(event); fraction && Accepts(event))
        SetNormalizedValue(*fraction - _grip);
}

void Slider::OnEnable()
{
    TrackControl::OnEnable();
    SetValueWithoutNotify(_value);
}

void Slider::Step(float sign)
{
    // A range from 0 to 10 moves by 0.5.
    SetValue(Value() + sign * (_wholeNumbers ? 1 : (_maxValue - _minValue) / StepsInRange));
}

float Slider::Allowed(float value) const
{
    // NaN differs even from itself, so once stored it would count as a change at each Set.
    if (std::isnan(value))
        return _minValue;
    return Clamp(_wholeNumbers ? Round(value) : value, _minValue, _maxValue);
}

void Slider::Set(float value, Notify notify)
{
    const float before = std::exchange(_value, Allowed(value));
    // Drawn even when the value is the same, as the range may have changed around it.
    ShowValue();
    if (_value != before && notify == Notify::Yes)
        onValueChanged.Raise(_value);
}

void Slider::ShowValue() const
{
    const float fraction = NormalizedValue();
    // Both anchors meet at one point, so the track does not stretch the handle.
    if (Handle())
        Span(*Handle(), fraction, fraction);
    if (!_fill)
        return;
    if (const Ref<Image> image = _fill->GetComponent<Image>(); image && image->Fill() != ImageFill::None)
        image->SetFillAmount(fraction);
    else
        Span(*_fill, 0, fraction);
}

std::optional<float> Slider::FractionUnder(const PointerEventData& event) const
{
    // Without a handle, the rectangle that holds the fill serves as the track.
    return FractionAt(event.position, Handle() ? Handle() : _fill);
}

} // namespace engine

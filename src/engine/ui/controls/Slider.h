#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/TrackControl.h"

namespace engine {

/// A number between two ends. Without a handle, and not interactable, it serves as a bar.
class Slider : public TrackControl {
public:
    Slider() : TrackControl(TrackDirection::LeftToRight, Navigation::Automatic) {}

    static void Describe(Type<Slider>& type);

    float Value() const { return Allowed(_value); }
    void SetValue(float value) { Set(value, Notify::Yes); }
    void SetValueWithoutNotify(float value) { Set(value, Notify::No); }
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, Value()); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;
    void OnFieldAnimated() override { ShowValue(); }
    void Step(float sign) override;

private:
    float Allowed(float value) const;
    void Set(float value, Notify notify);
    void ShowValue() const;
    std::optional<float> FractionUnder(const PointerEventData& event) const;

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;

    /// How far from the handle's middle it was taken hold of.
    float _grip = 0;
};

} // namespace engine

#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/TrackControl.h"

namespace engine {

/// A position from 0 to 1, with a handle that shows how much is in view. A press beside the handle brings it there.
class Scrollbar : public TrackControl {
public:
    Scrollbar() : TrackControl(TrackDirection::BottomToTop, Navigation::None) {}

    static void Describe(Type<Scrollbar>& type);

    float Value() const { return Stepped(_value); }
    void SetValue(float value) { Set(value, Notify::Yes); }
    void SetValueWithoutNotify(float value) { Set(value, Notify::No); }

    /// The handle's share of the track.
    float Size() const { return _size; }
    void SetSize(float size);
    /// With two or more, the value takes only that many positions.
    int NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;
    void Step(float sign) override;

private:
    float Stepped(float value) const;
    float HandleShare() const;
    void Set(float value, Notify notify);
    void ShowValue() const;

    float _value = 0;
    float _size = 0.2f;
    int _numberOfSteps = 0;

    /// How far from the handle's start it was taken hold of.
    float _grip = 0;
};

} // namespace engine

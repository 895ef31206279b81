#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace Zelk {

class LocText;

/// Time of day, date and weekday, refreshed on each tick of the world clock (not when it is enabled).
class PdaDateView : public engine::Component {
public:
    static void Describe(engine::Type<PdaDateView>& type);

    /// The seconds of the tick are not needed.
    void Setup(float diff);

    Ref<LocText> _time;
    Ref<LocText> _date;
    Ref<LocText> _dayOfWeek;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A clock face: hands for the hour and the minute, and the day, month and year in numbers, set every frame.
class ClockDateHUD : public engine::Component {
public:
    static void Describe(engine::Type<ClockDateHUD>& type);

    static constexpr float DegreesPerHour = -30.0f;
    static constexpr float DegreesPerMinute = -6.0f;

    Ref<SceneObject> arrowHour;
    Ref<SceneObject> arrowMinute;
    Ref<engine::Label> textDate1;
    Ref<engine::Label> textDate2;
    Ref<engine::Label> textDate3;

private:
    void Update() override;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace Zelk {

class ProgressArrow;

/// The vehicle's speedometer on the world map, with its odometer. The needle trembles a little near the top.
class SpeedArrowHUD : public engine::Component {
public:
    static void Describe(engine::Type<SpeedArrowHUD>& type);

    /// Where the needle heads for a move speed `speed` of a vehicle rated `vehicleSpeed`.
    static float Target(float speed, float vehicleSpeed, float distortion);

    float curValue = 0;

private:
    /// The party moves at this many times the vehicle's speed.
    static constexpr float SpeedScale = 1.7f;
    static constexpr float NeedleFloor = 0.5f;
    static constexpr float NeedleTop = 0.9f;
    static constexpr float MaxDistortion = 0.1f;
    static constexpr float Follow = 4;

    void Update() override;

    Ref<engine::Label> _distance;
    Ref<ProgressArrow> _arrow;
    float _maxSpeedDistortionUpdateTime = 0;
    float _maxSpeedDistortion = 0;
};

} // namespace Zelk

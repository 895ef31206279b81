#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class AudioSource;
class Light;
} // namespace engine

namespace Zelk {

/// Drives the vehicle model's lights and engine sounds from the party's vehicle and its drive.
class VehicleLink : public engine::Component {
public:
    static constexpr float NightBrake = 2;
    static constexpr float StandingBrake = 10;
    static constexpr float MaxBrake = 10;

    static void Describe(engine::Type<VehicleLink>& type);

    Ref<SceneObject> _mainLight;
    std::vector<Ref<engine::Light>> _breakLights;
    Ref<engine::AudioSource> _soundD;
    Ref<engine::AudioSource> _soundN;
    Ref<engine::AudioSource> _soundNoFuel;
    /// 0 to 1.
    float _engineForce = 0;

private:
    struct Drive {
        float target = 0;
        float rate = 1;
        float brake = 0;
        bool brakeLights = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Drive ChooseDrive(bool night) const;
    void OnFuelFinished();
};

/// Turns the wheels of a vehicle model as it moves or turns.
class WheelsMotion : public engine::Component {
public:
    static void Describe(engine::Type<WheelsMotion>& type);

    std::vector<Ref<engine::Transform>> wheels;
    Vector3 prevPos{0};
    Quaternion prevRot{1, 0, 0, 0};

private:
    void Start() override;
    void Update() override;
};

} // namespace Zelk

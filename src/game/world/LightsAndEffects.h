#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class Light;
class Material;
} // namespace engine

namespace Zelk {

/// A lamp that lives: a camp fire's glow and reach that waver or pulse, or a tube that drops out now and then.
class BlinkingLight final : public engine::Component {
public:
    NESTED_NAMED_ENUM(flickerinLightStyles, CampFire, Fluorescent);
    NESTED_NAMED_ENUM(campfireMethods, Intensity, Range, Both);
    NESTED_NAMED_ENUM(campfireIntesityStyles, Sine, Random);
    NESTED_NAMED_ENUM(campfireRangeStyles, Sine, Random);

    static void Describe(engine::Type<BlinkingLight>& type);

    flickerinLightStyles flickeringLightStyle = flickerinLightStyles::CampFire;
    campfireMethods campfireMethod = campfireMethods::Intensity;
    campfireIntesityStyles campfireIntesityStyle = campfireIntesityStyles::Random;
    campfireRangeStyles campfireRangeStyle = campfireRangeStyles::Random;
    float CampfireIntensityBaseValue = 0.5f;
    float CampfireIntensityFlickerValue = 0.1f;
    float CampfireRangeBaseValue = 10;
    float CampfireRangeFlickerValue = 2;
    /// Phases in degrees, and what each frame adds to them.
    float CampfireSineCycleIntensity = 0;
    float CampfireSineCycleRange = 0;
    float CampfireSineCycleIntensitySpeed = 5;
    float CampfireSineCycleRangeSpeed = 5;
    float FluorescentFlickerMin = 0.4f;
    float FluorescentFlickerMax = 0.5f;
    float FluorescentFlicerPercent = 0.95f;

private:
    void Start() override;
    void Update() override;

    Ref<engine::Light> mLight;
};

/// A glowing tube that dims with a buzz now and then, and its light with it.
class FluorescentFlicker final : public engine::Component {
public:
    static constexpr char EmissionProperty[] = "_EmissionColor";

    static void Describe(engine::Type<FluorescentFlicker>& type);

    float EmissionMin = 0.4f;
    float EmissionMax = 0.5f;
    float LightMin = 0.5f;
    float LightMax = 1;
    float Percent = 0.95f;
    Shared<engine::AudioClip> _audioClip;
    Ref<engine::Light> _light;

private:
    void Start() override;
    void Update() override;

    Shared<engine::Material> _material;
    Ref<engine::AudioSource> _audioSource;
};

/// A flash that flickers for its time and then goes out, with itself.
class LightingFlicker final : public engine::Component {
public:
    static void Describe(engine::Type<LightingFlicker>& type);

    float LightMin = 0.5f;
    float LightMax = 1;
    float Percent = 0.95f;
    /// Seconds left.
    float LightingTime = 1;

private:
    void Start() override;
    void Update() override;

    Ref<engine::Light> _light;
};

/// Bobs on water: sways sideways and dips, never rising above where it was put.
class BobberAnim final : public engine::Component {
public:
    static constexpr float RandomMaxTime = 100;

    static void Describe(engine::Type<BobberAnim>& type);

    Vector2 _speedRange{1, 1};
    float _amplitudeX = 1;
    float _amplitudeY = 1;
    float _omegaX = 1;
    float _omegaY = 1;

private:
    void Start() override;
    void Update() override;

    float _index = 0;
    float _speed = 1;
    Vector3 _pos{0};
};

/// Starts its animator at a random time, so that copies do not move in step.
class RandomStartAnim final : public engine::Component {
public:
    static constexpr float RandomMaxTime = 100;

    static void Describe(engine::Type<RandomStartAnim>&) {}

private:
    void Start() override;
};

/// Gives its animator a random speed.
class RandomSpeedAnim final : public engine::Component {
public:
    static void Describe(engine::Type<RandomSpeedAnim>& type);

    Vector2 _speedRange{1, 1};

private:
    void Start() override;
};

/// Puts its children under a new pivot, moved by `_translate`, so that animation of their places swings round it.
class AnimationOffset final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationOffset>& type);

    Vector3 _translate{0};

private:
    void Update() override;

    bool _init = true;
};

/// Destroys its object a while after it starts.
class AutoDestroy final : public engine::Component {
public:
    static void Describe(engine::Type<AutoDestroy>& type);

    float _waitTime = 1;

private:
    void Start() override;
};

NAMED_ENUM(BlendMode, Opaque, Cutout, Fade, Transparent);

namespace StandartShaderUtils {

/// Sets the blending, depth writing, keywords and queue of a material for the mode; any other mode changes nothing.
void SetupMaterialWithBlendMode(engine::Material& material, BlendMode mode);

} // namespace StandartShaderUtils

} // namespace Zelk

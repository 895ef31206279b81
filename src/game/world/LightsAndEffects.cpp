/*
 * A set of small, independent components that make lights flicker, objects bob, animations start
 * out of step and objects vanish after a while, with a helper that sets a material's blend mode.
 * Most look up their neighbour component or draw their random values once in Start. Those that go
 * on working do so in Update, and a missing light, material or animator just leaves that part
 * undone. The lights share two helpers, one for a smooth swing and one for a jump between two
 * levels.
 */
#include "game/world/LightsAndEffects.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LooksRandom.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Zelk {
namespace {

constexpr float FullCircle = 360;

/// The phase moves on by a step and starts again past a full circle; the value swings between `base` and
/// `base + flicker`.
float SinePulse(float& phase, float step, float base, float flicker)
{
    // The phase is in degrees and grows by the same step on each call, not by elapsed time, so the
    // pulse follows the frame rate.
    phase += step;
    // The excess is dropped: 355 with a step of 10 reaches 365 and goes to 0, not to 5.
    if (phase > FullCircle)
        phase = 0;
    // With a base of 2 and a flicker of 1, phase 0 gives 2.5, 90 degrees gives 3 and 270 degrees
    // gives 2.
    return base + flicker / 2 + std::sin(phase * engine::DegreesToRadians) * flicker / 2;
}

/// `high` most of the time, `low` when the draw comes out above `percent`.
float Flicker(float low, float high, float percent)
{
    return engine::LooksRandom().Value() > percent ? low : high;
}

} // namespace

void BlinkingLight::Describe(engine::Type<BlinkingLight>& type)
{
    type.Field("flickeringLightStyle", &BlinkingLight::flickeringLightStyle)
        .Field("campfireMethod", &BlinkingLight::campfireMethod)
        .Field("campfireIntesityStyle", &BlinkingLight::campfireIntesityStyle)
        .Field("campfireRangeStyle", &BlinkingLight::campfireRangeStyle)
        .Field("CampfireIntensityBaseValue", &BlinkingLight::CampfireIntensityBaseValue)
        .Field("CampfireIntensityFlickerValue", &BlinkingLight::CampfireIntensityFlickerValue)
        .Field("CampfireRangeBaseValue", &BlinkingLight::CampfireRangeBaseValue)
        .Field("CampfireRangeFlickerValue", &BlinkingLight::CampfireRangeFlickerValue)
        .Field("CampfireSineCycleIntensity", &BlinkingLight::CampfireSineCycleIntensity)
        .Field("CampfireSineCycleRange", &BlinkingLight::CampfireSineCycleRange)
        .Field("CampfireSineCycleIntensitySpeed", &BlinkingLight::CampfireSineCycleIntensitySpeed)
        .Field("CampfireSineCycleRangeSpeed", &BlinkingLight::CampfireSineCycleRangeSpeed)
        .Field("FluorescentFlickerMin", &BlinkingLight::FluorescentFlickerMin)
        .Field("FluorescentFlickerMax", &BlinkingLight::FluorescentFlickerMax)
        .Field("FluorescentFlicerPercent", &BlinkingLight::FluorescentFlicerPercent);
}

void BlinkingLight::Start()
{
    mLight = GetComponent<engine::Light>();
}

void BlinkingLight::Update()
{
    if (!mLight)
        return;
    if (flickeringLightStyle == flickerinLightStyles::Fluorescent) {
        mLight->intensity = Flicker(FluorescentFlickerMin, FluorescentFlickerMax, FluorescentFlicerPercent);
        // The fluorescent style drives the intensity alone; the campfire settings below do not
        // apply to it.
        return;
    }
    // Each of the two tests shuts out only the opposite method, so a method that is neither Range
    // nor Intensity drives both values.
    if (campfireMethod != campfireMethods::Range) {
        mLight->intensity =
            campfireIntesityStyle == campfireIntesityStyles::Random
                ? CampfireIntensityBaseValue + engine::LooksRandom().Range(0.0f, CampfireIntensityFlickerValue)
                : SinePulse(CampfireSineCycleIntensity, CampfireSineCycleIntensitySpeed, CampfireIntensityBaseValue,
                            CampfireIntensityFlickerValue);
    }
    if (campfireMethod != campfireMethods::Intensity) {
        // Range has a phase and a speed of its own, so its swing can drift against that of the
        // intensity. A random style leaves its phase where it was.
        mLight->range = campfireRangeStyle == campfireRangeStyles::Random
                            ? CampfireRangeBaseValue + engine::LooksRandom().Range(0.0f, CampfireRangeFlickerValue)
                            : SinePulse(CampfireSineCycleRange, CampfireSineCycleRangeSpeed, CampfireRangeBaseValue,
                                        CampfireRangeFlickerValue);
    }
}

void FluorescentFlicker::Describe(engine::Type<FluorescentFlicker>& type)
{
    type.Field("EmissionMin", &FluorescentFlicker::EmissionMin)
        .Field("EmissionMax", &FluorescentFlicker::EmissionMax)
        .Field("LightMin", &FluorescentFlicker::LightMin)
        .Field("LightMax", &FluorescentFlicker::LightMax)
        .Field("Percent", &FluorescentFlicker::Percent)
        .Field("_audioClip", &FluorescentFlicker::_audioClip)
        .Field("_light", &FluorescentFlicker::_light);
}

void FluorescentFlicker::Start()
{
    if (const Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>())
        _material = renderer->GetMaterial();
    _audioSource = GetComponent<engine::AudioSource>();
}

void FluorescentFlicker::Update()
{
    // One draw decides the glow, the light and the sound together, so that they never disagree
    // within a frame.
    const bool dim = engine::LooksRandom().Value() > Percent;
    const float emission = dim ? EmissionMin : EmissionMax;
    if (_material)
        _material->SetColor(EmissionProperty, Color(emission, emission, emission, 1));
    if (_light)
        _light->intensity = dim ? LightMin : LightMax;
    // The clip starts on every dim update, not just on the first of a run.
    if (dim && _audioClip && _audioSource)
        _audioSource->PlayOneShot(_audioClip);
}

void LightingFlicker::Describe(engine::Type<LightingFlicker>& type)
{
    type.Field("LightMin", &LightingFlicker::LightMin)
        .Field("LightMax", &LightingFlicker::LightMax)
        .Field("Percent", &LightingFlicker::Percent)
        .Field("LightingTime", &LightingFlicker::LightingTime);
}

void LightingFlicker::Start()
{
    _light = GetComponent<engine::Light>();
}

void LightingFlicker::Update()
{
    // The field is itself the countdown, so the authored duration is used up as it runs.
    LightingTime -= engine::Time::DeltaTime();
    if (LightingTime < 0) {
        if (_light)
            _light->SetEnabled(false);
        // Switching itself off ends the updates. The time stays below zero, so enabling the
        // component again without setting a new time ends it on its first update.
        SetEnabled(false);
        return;
    }
    if (_light)
        _light->intensity = Flicker(LightMin, LightMax, Percent);
}

void BobberAnim::Describe(engine::Type<BobberAnim>& type)
{
    type.Field("_speedRange", &BobberAnim::_speedRange)
        .Field("_amplitudeX", &BobberAnim::_amplitudeX)
        .Field("_amplitudeY", &BobberAnim::_amplitudeY)
        .Field("_omegaX", &BobberAnim::_omegaX)
        .Field("_omegaY", &BobberAnim::_omegaY);
}

void BobberAnim::Start()
{
    _speed = engine::LooksRandom().Range(_speedRange.x, _speedRange.y);
    // The resting place is kept and each sway is measured from it, so errors do not add up.
    // Anything else that writes the local position is overwritten.
    _pos = GetTransform().LocalPosition();
    // A random starting point keeps several bobbers from moving in step.
    _index = engine::LooksRandom().Range(0.0f, RandomMaxTime);
}

void BobberAnim::Update()
{
    _index += engine::Time::DeltaTime() * _speed;
    // The absolute value keeps y from going negative, and the sway is subtracted, so the object
    // dips below its resting place and never rises above it. With an _amplitudeY of 0.2 the lowest
    // point is 0.2 down, while x swings both ways.
    const Vector3 sway(_amplitudeX * std::cos(_index * _omegaX), std::abs(_amplitudeY * std::sin(_omegaY * _index)), 0);
    GetTransform().SetLocalPosition(_pos - sway);
}

void RandomStartAnim::Start()
{
    // Copies of the same object start at different points of their animation and so do not play in
    // unison.
    if (const Ref<engine::Animator> animator = GetComponent<engine::Animator>())
        animator->SetPlaybackTime(engine::LooksRandom().Range(0.0f, RandomMaxTime));
}

void RandomSpeedAnim::Describe(engine::Type<RandomSpeedAnim>& type)
{
    type.Field("_speedRange", &RandomSpeedAnim::_speedRange);
}

void RandomSpeedAnim::Start()
{
    // Drawn once, so the speed then stays the same for this object.
    if (const Ref<engine::Animator> animator = GetComponent<engine::Animator>())
        animator->SetSpeed(engine::LooksRandom().Range(_speedRange.x, _speedRange.y));
}

void AnimationOffset::Describe(engine::Type<AnimationOffset>& type)
{
    type.Field("_translate", &AnimationOffset::_translate);
}

void AnimationOffset::Update()
{
    // The exchange clears the flag as it reads it, so the work below is done on the first update
    // only.
    if (!std::exchange(_init, false))
        return;
    // Taken before the pivot exists, or the pivot would be in the list and be made its own child.
    // The copy also stays whole while the loop below moves the children.
    const std::vector<Ref<SceneObject>> children = GetSceneObject().Children();
    const Ref<SceneObject> pivot = engine::Scene::Create("AnimationOffset", &GetSceneObject());
    Transform& placement = pivot->GetTransform();
    placement.SetLocalPosition(Vector3(0));
    placement.SetLocalRotation(Quaternion(1, 0, 0, 0));
    placement.SetLocalScale(Vector3(1));
    // Along the pivot's own axes in world units, whatever the scale of the object above it.
    placement.SetPosition(placement.Position() + placement.TransformDirection(_translate));
    for (const Ref<SceneObject>& child : children) {
        // A child does not move in the world; its local position takes up the shift. With a
        // _translate of (1, 0, 0) and no scaling above, a local x of 3 becomes 2, so an animation
        // that then writes 3 places it 1 further along.
        if (child)
            child->SetParent(pivot, engine::Keep::WorldPlacement);
    }
}

void AutoDestroy::Describe(engine::Type<AutoDestroy>& type)
{
    type.Field("_waitTime", &AutoDestroy::_waitTime);
}

void AutoDestroy::Start()
{
    // The whole object goes, with everything on it, not just this component.
    engine::Destroy(&GetSceneObject(), _waitTime);
}

namespace StandartShaderUtils {
namespace {

enum BlendFactor { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };

struct BlendSetup { // NOLINT(clang-analyzer-optin.performance.Padding): in the order that the table reads
    const char* renderType;
    int srcBlend;
    int dstBlend;
    int zWrite;
    // Null for a mode without a keyword; all of BlendKeywords are then switched off.
    const char* keyword;
    int renderQueue;
};

// A row is found by the number of its blend mode, so rows must keep the order of that enum. At an
// alpha of 0.25 the third row mixes 0.25 of the source with 0.75 of the background; the fourth
// adds the source whole, as its colour is already multiplied by alpha.
constexpr BlendSetup Setups[] = {
    {"", One, Zero, 1, nullptr, -1},
    {"TransparentCutout", One, Zero, 1, "_ALPHATEST_ON", 2450},
    {"Transparent", SrcAlpha, OneMinusSrcAlpha, 0, "_ALPHABLEND_ON", 3000},
    {"Transparent", One, OneMinusSrcAlpha, 0, "_ALPHAPREMULTIPLY_ON", 3000},
};

// A keyword used in a new row must be added here too, or it would never be switched on or off.
constexpr const char* BlendKeywords[] = {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};

} // namespace

void SetupMaterialWithBlendMode(engine::Material& material, BlendMode mode)
{
    const int index = engine::ToInt(mode);
    // A number without a row leaves the material as it was.
    if (index < 0 || index >= static_cast<int>(std::size(Setups)))
        return;
    const BlendSetup& setup = Setups[index];
    material.SetOverrideTag("RenderType", setup.renderType);
    material.SetInt("_SrcBlend", setup.srcBlend);
    material.SetInt("_DstBlend", setup.dstBlend);
    material.SetInt("_ZWrite", setup.zWrite);
    // Each keyword is set one way or the other, so the one from an earlier mode does not linger:
    // going from cutout to a transparent mode turns _ALPHATEST_ON off. The null test comes first
    // because a null pointer must not be compared as a string.
    for (const char* keyword : BlendKeywords)
        material.SetKeyword(keyword, setup.keyword && std::string_view(keyword) == setup.keyword);
    material.SetRenderQueue(setup.renderQueue);
}

} // namespace StandartShaderUtils

} // namespace Zelk

/*
 * Keeps the one set of air and light settings in force and works out the ambient light from it.
 * `SceneLighting` copies its authored settings over the current ones and then takes the sky's
 * colours, which `AmbientLight` reads later. Those colours are snapshots: a change to the sky
 * material shows only after `UpdateEnvironment` or `RenderProbe` has run again.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Type.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

std::optional<SkyColors> ColorsOf(const Shared<Material>& sky)
{
    if (!sky)
        return std::nullopt;
    const float exposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : 1;
    return SkyColors{sky->GetColor("_SkyTint") * exposure, sky->GetColor("_HorizonColor") * exposure,
                     sky->GetColor("_GroundColor") * exposure};
}

} // namespace

void CloudShadows::Describe(Type<CloudShadows>& type)
{
    type.Field("visible", &CloudShadows::visible)
        .Field("opacity", &CloudShadows::opacity)
        .Field("speed", &CloudShadows::speed)
        .Field("worldSize", &CloudShadows::worldSize);
}

void RenderSettings::Describe(Type<RenderSettings>& type)
{
    type.Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("ambientMode", &RenderSettings::ambientMode)
        .Field("ambientSkyColor", &RenderSettings::ambientSkyColor)
        .Field("ambientEquatorTint", &RenderSettings::ambientEquatorTint)
        .Field("ambientGroundTint", &RenderSettings::ambientGroundTint)
        .Field("skybox", &RenderSettings::skybox)
        .Field("cloudShadows", &RenderSettings::cloudShadows);
}

RenderSettings& RenderSettings::Current()
{
    static RenderSettings current;
    return current;
}

void RenderSettings::UpdateEnvironment()
{
    environment = ColorsOf(skybox);
}

SkyColors RenderSettings::AmbientLight() const
{
    const Color above = ambientSkyColor;
    if (ambientMode == AmbientMode::Flat)
        return {above, above, above};

    // With the default colours, the red from below is 0.50 * 0.76 = 0.38.
    const SkyColors own{above, above * ambientEquatorTint, above * ambientGroundTint};
    // `environment` is still empty if a sky was set without `UpdateEnvironment`, and out of date
    // if the sky was taken away since; both cases fall back to the scene's own colours.
    if (ambientMode == AmbientMode::Trilight || !skybox || !environment)
        return own;

    // A bright sky is a poor guide to the depth of shade, so it lends its hues and only a little of its light.
    constexpr float SkyShare = 0.15f;
    // An own red of 0.38 and a sky red of 1 give 0.38 + 0.15 * 0.62 = 0.473.
    return {Lerp(own.above, environment->above, SkyShare), Lerp(own.around, environment->around, SkyShare),
            Lerp(own.below, environment->below, SkyShare)};
}

void SceneLighting::Describe(Type<SceneLighting>& type)
{
    type.Extends<Component>().Field("settings", &SceneLighting::_settings);
}

void SceneLighting::OnEnable()
{
    // Copies every field, so an earlier probe's `reflection` is dropped, and `environment` is
    // empty until the next line fills it.
    RenderSettings::Current() = _settings;
    RenderSettings::Current().UpdateEnvironment();
}

void ReflectionProbe::RenderProbe()
{
    RenderSettings& settings = RenderSettings::Current();
    if (Quality::Settings().realtimeReflectionProbes)
        settings.reflection = ColorsOf(settings.skybox);
}

} // namespace engine

/*
 * Fills ShaderValues with what shaders need to know about the view and its surroundings.
 * SetProjection holds what any kind of drawing needs, and SetCamera builds on it with the camera's
 * matrices. SetEnvironment is separate and reads the current RenderSettings and the global shader
 * detail.
 */
#include "engine/render/gl/ViewValues.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine::gl {
namespace {

/// Shader time starts over before a float gets too coarse for smooth motion.
constexpr double TimePeriod = 3600;

constexpr std::pair<int, const char*> DetailKeywords[] = {{150, "LOD_150"}, {200, "LOD_200"}, {250, "LOD_250"}};

void SetSky(ShaderValues& values, ShaderName name, const SkyColors& sky)
{
    values.SetVectors(name, std::array{sky.above.ToVector(), sky.around.ToVector(), sky.below.ToVector()});
}

} // namespace

void SetProjection(ShaderValues& values, const Matrix4& worldToClip, Vector2 targetSize)
{
    values.SetMatrix("uWorldToClip", worldToClip);
    values.SetVector("uTargetSize", Vector3(targetSize, 0));
    // The remainder is taken as a double, before precision is lost: 7325.5 seconds becomes 125.5.
    values.SetFloat("uTime", static_cast<float>(std::fmod(Time::Now(), TimePeriod)));
}

void SetCamera(ShaderValues& values, const Camera& camera, Vector2 targetSize)
{
    const Matrix4 worldToClip = camera.Projection() * camera.WorldToCamera();
    SetProjection(values, worldToClip, targetSize);
    values.SetMatrix("uClipToWorld", Inverse(worldToClip));
    values.SetMatrix("uCameraToWorld", camera.CameraToWorld());
    // Zero marks a perspective camera.
    values.SetFloat("uOrthographicSize", camera.orthographic ? camera.orthographicSize : 0);
}

void SetEnvironment(ShaderValues& values, const Light* sun)
{
    // Without a sun the direction is still a valid unit vector, and the black colour takes the
    // light away.
    values.SetVector("uToSun", sun ? -sun->GetTransform().Forward() : Axis::Up);
    values.SetColor("uSunColor", sun ? sun->color * sun->intensity : Color::Black);

    const RenderSettings& settings = RenderSettings::Current();
    SetSky(values, "uAmbient", settings.AmbientLight());
    SetSky(values, "uReflection", settings.reflection.value_or(settings.AmbientLight()));

    // This is fog per unit of distance: a density of 0.8 between 20 and 60 gives 0.8 / 40 = 0.02.
    // Zero stands for no fog.
    const float thickening =
        settings.fog ? settings.fogDensity * Divide(1.0f, settings.fogEndDistance - settings.fogStartDistance) : 0;
    values.SetColor("uFogColor", settings.fogColor);
    values.SetVector("uFog", Vector3(settings.fogStartDistance, thickening, 0));

    const CloudShadows& clouds = settings.cloudShadows;
    values.SetKeyword("CLOUD_SHADOWS", clouds.visible);
    values.SetVector("uCloudOpacity", clouds.opacity);
    values.SetVector("uClouds", Vector3(clouds.speed, Divide(1.0f, clouds.worldSize), 0));

    // Levels add up: a maximum of 200 sets LOD_150 and LOD_200. Each keyword is also switched off
    // when it doesn't apply, so none lingers from an earlier call.
    for (const auto& [level, keyword] : DetailKeywords)
        values.SetKeyword(keyword, Shader::GlobalMaximumLOD() >= level);
}

} // namespace engine::gl

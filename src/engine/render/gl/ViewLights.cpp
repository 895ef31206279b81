/*
 * Picks the lights that matter to one camera and hands them to shaders as arrays of numbers. The
 * constructor first finds the sun, then turns the remaining lights whose reach meets the frustum
 * into lamps, and last sorts them and decides which are lit per pixel. SetLamps later filters that
 * list for each box and layer, and relies on its order to keep the most important lamps when room
 * runs out.
 */
#include "engine/render/gl/ViewLights.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

/// A second directional light becomes a lamp this far away that never fades.
constexpr float FarAway = 1e5f;
/// The share of a cone's angle that is at full brightness.
constexpr float ConeCore = 0.7f;
constexpr int LowestPixelLampLOD = 150;
/// Shaders come with room for this many lamps, or for all.
constexpr int FewPixelLamps = 2;
constexpr int FewVertexLamps = 2;

const ShaderName PixelLamps("uPixelLamps");
const ShaderName VertexLamps("uVertexLamps");
const ShaderName PixelLampsKeyword("PIXEL_LAMPS");
const ShaderName ManyPixelLampsKeyword("MANY_PIXEL_LAMPS");
const ShaderName VertexLampsKeyword("VERTEX_LAMPS");
const ShaderName ManyVertexLampsKeyword("MANY_VERTEX_LAMPS");

template<int Capacity>
struct LampList {
    bool TryAdd(const std::array<Vector4, 3>& lamp)
    {
        if (count == Capacity)
            return false;
        // A lamp takes three vectors in a row, so the third one fills entries 6 to 8.
        std::ranges::copy(lamp, numbers.begin() + lamp.size() * count++);
        return true;
    }

    std::array<Vector4, std::size_t{3} * Capacity> numbers{};
    int count = 0;
};

} // namespace

ViewLights::ViewLights(const Camera& camera)
{
    // The brightest visible directional light wins, and the first one among equals. This has to
    // finish before the second pass, which leaves the sun out of the lamps.
    Light::Active().ForEach([&](Light& light) {
        const bool isSeen = (light.cullingMask & camera.cullingMask).bits != 0;
        if (light.type == LightType::Directional && isSeen && (!_sun || light.intensity > _sun->intensity))
            _sun = light;
    });

    const Frustum view = camera.GetFrustum();
    const Ray lineOfSight = camera.ViewportPointToRay({0.5f, 0.5f});
    Light::Active().ForEach([&](const Light& light) {
        if (&light == Sun() || light.intensity <= 0 || light.range <= 0)
            return;
        if (const Lamp lamp = LampOf(light, lineOfSight); view.Intersects(lamp.reach))
            _lamps.push_back(lamp);
    });
    ChoosePixelLamps();
}

ViewLights::Lamp ViewLights::LampOf(const Light& light, const Ray& lineOfSight)
{
    const bool isDistant = light.type == LightType::Directional;
    const Vector3 aim = light.GetTransform().Forward();
    const Vector3 place = isDistant ? -aim * FarAway : light.GetTransform().Position();

    float edgeFade = 0;
    float edge = 1;
    if (light.type == LightType::Spot) {
        // The two numbers form a ramp over the cosine of the angle from the aim: cosine * edgeFade
        // + edge is 0 at the cone's edge and 1 at its core. A 60 degree cone gives about 14.8 and
        // -12.8. The clamp keeps the two cosines apart, as equal ones would divide by zero. Other
        // lights keep 0 and 1, which give 1 at every angle.
        const float halfAngle = Clamp(light.spotAngle, 1, 179) * DegreesToRadians / 2;
        edgeFade = 1 / (std::cos(halfAngle * ConeCore) - std::cos(halfAngle));
        edge = -std::cos(halfAngle) * edgeFade;
    }

    // Brightness does not count, or flickering lamps would keep changing places.
    const float offAxis = isDistant ? 0 : Magnitude(ProjectOnPlane(place - lineOfSight.origin, lineOfSight.direction));
    // Importance is 1 for a lamp on the line of sight and falls with its distance from that line:
    // range 10 at 10 units off gives 0.5. A distant lamp gets 0 for 1 / range squared, so it
    // doesn't fade.
    return {.numbers = {Vector4(place, isDistant ? 0 : 1 / (light.range * light.range)),
                        Vector4(Vector3((light.color * light.intensity).ToVector()), edgeFade), Vector4(aim, edge)},
            .reach = {place, Vector3(isDistant ? 2 * FarAway : light.range)},
            .layers = light.cullingMask,
            .mode = isDistant ? LightRenderMode::ForceVertex : light.renderMode,
            .importance = light.range / (light.range + offAxis)};
}

void ViewLights::ChoosePixelLamps()
{
    // Forced lamps come first, then the more important ones. The sort is stable, so equal lamps
    // keep their order and don't swap places.
    std::ranges::stable_sort(_lamps, std::greater(), [](const Lamp& lamp) {
        return std::pair(lamp.mode == LightRenderMode::ForcePixel, lamp.importance);
    });
    int places = Shader::GlobalMaximumLOD() < LowestPixelLampLOD ? 0 : Quality::Settings().pixelLightCount;
    // A ForceVertex lamp uses up no place, because the count only drops once the first test holds.
    // ForcePixel lamps do count: with two places and three of them, the third is lit per vertex.
    for (Lamp& lamp : _lamps)
        lamp.perPixel = lamp.mode != LightRenderMode::ForceVertex && places-- > 0;
}

bool ViewLights::HasPixelLampNear(const Bounds& bounds) const
{
    return std::ranges::any_of(_lamps,
                               [&](const Lamp& lamp) { return lamp.perPixel && lamp.reach.Intersects(bounds); });
}

void ViewLights::SetLamps(ShaderValues& values, const Bounds& bounds, int layer) const
{
    LampList<MaxPixelLamps> perPixel;
    LampList<MaxVertexLamps> perVertex;
    for (const Lamp& lamp : _lamps) {
        if (!lamp.layers.Contains(layer) || !lamp.reach.Intersects(bounds))
            continue;
        // A lamp that finds the pixel list full moves to the vertex list, and one that finds that
        // full too is dropped. As the lamps are sorted, these are the least important.
        if (!lamp.perPixel || !perPixel.TryAdd(lamp.numbers))
            perVertex.TryAdd(lamp.numbers);
    }
    // The whole arrays are sent without a count. Unused entries are zero, so their colour is
    // black.
    values.SetVectors(PixelLamps, perPixel.numbers);
    values.SetVectors(VertexLamps, perVertex.numbers);
    values.SetKeyword(PixelLampsKeyword, perPixel.count > 0);
    // The keywords add up: two pixel lamps set only PIXEL_LAMPS, three set MANY_PIXEL_LAMPS as
    // well.
    values.SetKeyword(ManyPixelLampsKeyword, perPixel.count > FewPixelLamps);
    values.SetKeyword(VertexLampsKeyword, perVertex.count > 0);
    values.SetKeyword(ManyVertexLampsKeyword, perVertex.count > FewVertexLamps);
}

} // namespace engine::gl

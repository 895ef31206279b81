#include "engine/render/gl/ShadowView.h"

#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>

namespace engine::gl {
namespace {

/// How far towards the sun something may stand and still throw its shadow into the view.
constexpr float CasterReach = 120;
constexpr float Margin = 1;
/// The map's width grows in steps, as every change of it makes the edges of shadows crawl.
constexpr float WidthStepsPerDoubling = 4;

constexpr int CornerCount = 8;

/// The corners of what a camera sees between two distances and within the heights of a box.
std::vector<Vector3> SeenCorners(const Camera& camera, float near, float far, const Bounds& box)
{
    std::array<Vector3, CornerCount> corners;
    for (int i = 0; i < CornerCount; ++i)
        corners[i] = camera.ViewportToWorldPoint({i & 1, i >> 1 & 1, i >> 2 ? far : near});

    const float bottom = box.Min().y - Margin;
    const float top = box.Max().y + Margin;
    std::vector<Vector3> seen;
    for (int i = 0; i < CornerCount; ++i) {
        for (const int axis : {1, 2, 4}) {
            const Vector3 from = corners[i];
            const Vector3 to = corners[i ^ axis];
            if (std::max(from.y, to.y) >= bottom && std::min(from.y, to.y) <= top)
                seen.push_back(Lerp(from, to, InverseLerp(from.y, to.y, Clamp(from.y, bottom, top))));
        }
    }
    return seen;
}

Bounds BoxAround(const std::vector<Vector3>& points, const Matrix4& space)
{
    Bounds box{MultiplyPoint(space, points.front())};
    for (const Vector3& point : points)
        box.Encapsulate(MultiplyPoint(space, point));
    return box;
}

Vector2 InSteps(Vector2 size)
{
    return glm::exp2(glm::ceil(glm::log2(size) * WidthStepsPerDoubling) / WidthStepsPerDoubling);
}

} // namespace

std::optional<ShadowView> ShadowView::Fit(const Camera& camera, const Bounds& receivers, Quaternion sunRotation,
                                          float distance, int texels)
{
    std::vector<Vector3> seen = SeenCorners(camera, camera.nearClipPlane, camera.farClipPlane, receivers);
    if (seen.empty())
        return std::nullopt;

    const Matrix4 worldToCamera = camera.WorldToCamera();
    const float near = std::max(BoxAround(seen, worldToCamera).Min().z, receivers.Transformed(worldToCamera).Min().z);
    seen = SeenCorners(camera, near, std::min(near + distance, camera.farClipPlane), receivers);
    if (seen.empty())
        return std::nullopt;

    const Matrix4 worldToSun = glm::mat4_cast(Inverse(sunRotation));
    const Bounds seenBox = BoxAround(seen, worldToSun);
    const Bounds receiverBox = receivers.Transformed(worldToSun);
    const Vector3 min = glm::max(seenBox.Min(), receiverBox.Min()) - Margin;
    const Vector3 max = glm::min(seenBox.Max(), receiverBox.Max()) + Margin;
    if (glm::any(glm::lessThanEqual(max, min)))
        return std::nullopt;

    // Moving the map by whole texels keeps shadows still while the camera moves.
    const Vector2 size = InSteps(Vector2(max - min));
    const Vector2 texel = size / static_cast<float>(texels);
    const Vector2 corner = glm::floor(Vector2(min) / texel) * texel;
    const Matrix4 projection =
        glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, min.z - CasterReach, max.z);
    return ShadowView{projection * worldToSun, std::max(texel.x, texel.y)};
}

} // namespace engine::gl

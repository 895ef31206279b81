/*
 * Converts between world, viewport and screen space, and draws cameras into textures. The
 * projection, the point conversions and the rays share HalfSizeAt, so they agree on what is in
 * view. The screen functions wrap the viewport ones and scale by PixelSize. Enabled cameras enter
 * themselves in the `active` list, from which Main and All choose.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

ActiveList<Camera> active;

} // namespace

void Camera::Describe(Type<Camera>& type)
{
    type.Extends<Component>()
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture);
}

Ref<Camera> Camera::Main()
{
    Ref<Camera> main;
    active.ForEach([&](Camera& camera) {
        if (!main && camera.GetSceneObject().Tag() == "MainCamera")
            main = camera;
    });
    return main;
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras;
    active.ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
    // The sort is stable, so cameras of equal depth stay in the order of the list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnEnable()
{
    active.Add(*this, _slot);
}

void Camera::OnDisable()
{
    active.Remove(_slot);
}

Vector2Int Camera::PixelSize() const
{
    // At least one pixel each way, so that a screen of height 0 does not make Aspect divide by
    // zero.
    return glm::max(Vector2Int(targetTexture ? targetTexture->Size() : Screen::Size()), 1);
}

float Camera::Aspect() const
{
    // Converted to floats first, as whole numbers would turn 1920 / 1080 into 1.
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::CameraToWorld() const
{
    return Compose(GetTransform().Position(), GetTransform().Rotation(), Vector3(1));
}

Matrix4 Camera::WorldToCamera() const
{
    return Inverse(CameraToWorld());
}

Matrix4 Camera::Projection() const
{
    const Vector2 half = HalfSizeAt(1);
    if (orthographic)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);

    // Left-handed, with depth from -1 to 1, and indexed by column, then row. The 1 in [2][3]
    // copies z into w for the perspective division. With planes at 1 and 3, depth is (2z - 3) / z:
    // -1 at the near plane and 1 at the far one. The planes must differ, or `span` is zero.
    Matrix4 projection(0);
    const float span = farClipPlane - nearClipPlane;
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    projection[2][2] = (farClipPlane + nearClipPlane) / span;
    projection[2][3] = 1;
    projection[3][2] = -2 * farClipPlane * nearClipPlane / span;
    return projection;
}

Frustum Camera::GetFrustum() const
{
    return Frustum::FromMatrix(Projection() * WorldToCamera());
}

Vector2 Camera::HalfSizeAt(float distance) const
{
    // A field of 90 degrees reaches 2 up at distance 2, and 3 sideways if the aspect is 1.5. An
    // orthographic view has the same size at every distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2);
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = Inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // Where half the width is 2, a point 1 to the right lands at (0.5 + 1) / 2 = 0.75. Behind a
    // perspective camera the half size is negative and mirrors x and y, so callers must look at
    // the sign of z.
    const Vector2 half = HalfSizeAt(local.z);
    return {(Divide(local.x, half.x) + 1) / 2, (Divide(local.y, half.y) + 1) / 2, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    // The factor of 1 leaves z a distance while x and y become pixels.
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    // Undoes WorldToViewportPoint: 0.75 becomes 0.5, which times a half width of 2 is 1 again.
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const
{
    // Orthographic rays are parallel. Perspective ones run through the point at distance 1, so
    // this direction is longer than 1 away from the middle of the view.
    const Vector3 direction = orthographic ? Axis::Forward : Vector3((viewport * 2.0f - 1.0f) * HalfSizeAt(1), 1);
    return {ViewportToWorldPoint({viewport, nearClipPlane}), GetTransform().Rotation() * direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    return ViewportPointToRay(screen / Vector2(PixelSize()));
}

void Camera::Render()
{
    if (Graphics::IsAttached() && targetTexture)
        gl::Device::Current().DrawCamera(*this, targetTexture);
}

std::optional<Picture> Camera::Capture(int width, int height, LayerMask layers)
{
    if (!Graphics::IsAttached())
        return std::nullopt;

    const auto target = MakeShared<RenderTexture>(width, height);
    // The camera's own target and layers are set aside for a single Render and then put back.
    // PixelSize follows the borrowed target, so the picture gets the aspect of `width` and
    // `height`. `target` keeps the texture alive until it has been read.
    const Shared<RenderTexture> usualTarget = std::exchange(targetTexture, target);
    const LayerMask usualLayers = std::exchange(cullingMask, layers);
    Render();
    targetTexture = usualTarget;
    cullingMask = usualLayers;

    Picture picture = target->ToPicture();
    picture.MakeOpaque();
    return picture;
}

} // namespace engine

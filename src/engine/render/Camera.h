#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Painter;

/// What a camera starts from. Without a sky material, `Skybox` clears to the background colour too.
NAMED_ENUM(CameraClearFlags, Skybox = 1, SolidColor, Depth, Nothing);

/// Looks along its object's forward axis. Screen points count pixels from the bottom left, viewport points run from
/// 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The enabled ones, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    /// Of the target texture, or else of the screen.
    Vector2Int PixelSize() const;
    float Aspect() const;

    /// The object's scale does not count.
    Matrix4 CameraToWorld() const;
    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;
    Frustum GetFrustum() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// The rays start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws into the target texture now, enabled or not. Does nothing without a target or a device.
    void Render();

    /// An opaque picture of what it sees on the given layers; nothing without a device.
    std::optional<Picture> Capture(int width, int height, LayerMask layers);

    bool orthographic = false;
    /// From the bottom to the top, in degrees.
    float fieldOfView = 60;
    /// Half of the view's height.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras with a greater depth draw later.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Black;
    Shared<RenderTexture> targetTexture;

    /// Raised to paint over the camera's picture, once the scene is drawn and before the image filters.
    Event<Painter&> painted;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of the view's width and height at a distance.
    Vector2 HalfSizeAt(float distance) const;

    ListSlot _slot;
};

} // namespace engine

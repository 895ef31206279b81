#pragma once

#include "engine/render/ImageFilter.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Material;
class Renderer;
} // namespace engine

namespace Zelk {

/// A quad stretched over the whole view just before the camera's far plane, whose material draws a screen-wide effect.
class ScreenSpaceEffect : public engine::Component {
public:
    static constexpr float FarPlaneMargin = 0.1f;

    bool IsSupported() const { return _support; }
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    /// Stands the quad before the camera so that it fills the view, and feeds its material.
    void PlaceQuad(const engine::Camera& camera);

    /// Fills the material's values for the effect.
    virtual void UpdateMaterial(engine::Material& material);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceBeforeMainCamera();
    void OnWillRender(engine::Camera& camera);

    Ref<engine::Renderer> _ren;
    bool _support = true;
    bool _visible = false;
};

/// The wave of the player's scanner, spreading from its centre.
class ScanEffect : public ScreenSpaceEffect {
public:
    static void Describe(engine::Type<ScanEffect>& type);

    Vector3 Position{0};
    float Radius = 0;
    float WaveAlpha = 0;

    void UpdateMaterial(engine::Material& material) override;
};

/// An effect of the weather drawn over the walk grid's map rectangle.
class AtmosphereEffect : public ScreenSpaceEffect {
public:
    static void Describe(engine::Type<AtmosphereEffect>& type);

    void UpdateMaterial(engine::Material& material) override;
};

/// Passes the camera's picture through a material.
class PostProcess : public engine::ImageFilter {
public:
    static void Describe(engine::Type<PostProcess>& type);

    void OnRenderImage(const Shared<engine::RenderTexture>& source,
                       const Shared<engine::RenderTexture>& destination) override;

    Shared<engine::Material> material;
};

namespace Render {

/// Blurs the camera's picture through its material; switches itself off without a usable one.
class BlurImageEffect : public engine::ImageFilter {
public:
    static void Describe(engine::Type<BlurImageEffect>& type);

    void OnRenderImage(const Shared<engine::RenderTexture>& source,
                       const Shared<engine::RenderTexture>& destination) override;

    Shared<engine::Material> _material;
    Ref<engine::Camera> _camera;
    Ref<engine::Camera> _thisCamera;

protected:
    void Start() override;
};

} // namespace Render

} // namespace Zelk

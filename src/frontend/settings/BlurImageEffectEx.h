#pragma once

#include "engine/render/ImageFilter.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Material;
class Terrain;
} // namespace engine

namespace Zelk::Render {

/// Grabs a blurred copy of the frame of the camera it sits on, for the picture behind modal screens. The screen
/// itself keeps the sharp frame. Idle while disabled.
class BlurImageEffectEx : public engine::ImageFilter {
public:
    static void Describe(engine::Type<BlurImageEffectEx>& type);

    /// Grabs one blurred frame and then calls `onBlurReady`, and whoever else asked in the same frame, once.
    void UpdateBlur(const Action<>& onBlurReady);

    void OnRenderImage(const Shared<engine::RenderTexture>& source,
                       const Shared<engine::RenderTexture>& destination) override;

    const Shared<engine::RenderTexture>& GrabTexture() const { return _grabTexture; }

protected:
    void Start() override;

private:
    engine::Routine DeliverAtEndOfFrame();

    Shared<engine::Material> _material;
    Shared<engine::RenderTexture> _grabTexture;
    Event<> _onBlurReady;
    bool _grabbed = false;
};

/// Names the blur of the camera that it sits on.
class BlurImageEffectHolder : public engine::Component {
public:
    static void Describe(engine::Type<BlurImageEffectHolder>& type);

    const Ref<BlurImageEffectEx>& GetBlurEffect() const { return _blurEffect; }

private:
    Ref<BlurImageEffectEx> _blurEffect;
};

/// Blurs the picture of another camera in place, once: `_activate` switches that camera on, and `DelayedActivation`
/// blurs what it drew and switches it off again.
class OfflineBlur : public engine::Component {
public:
    static void Describe(engine::Type<OfflineBlur>& type);

    engine::Routine DelayedActivation();

protected:
    void Update() override;

private:
    Ref<engine::Camera> _blurCamera;
    Shared<engine::Material> _effectMaterial;
    bool _activate = false;
};

/// Makes the terrain on its object coarser and cheaper a frame after the object appears.
class TerrainLODSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<TerrainLODSwitcher>& type);

    int _lodLevel = 1;
    float _heightmapPixelError = 60;

protected:
    void OnEnable() override;

private:
    engine::Routine OptimizeNextFrame();
};

} // namespace Zelk::Render

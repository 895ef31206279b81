/*
 * Keeps a quad filling the main camera's view and feeds values to its material, and also passes
 * camera pictures through materials. `ScreenSpaceEffect` does the placing, at the start, before
 * each render and while its shown quad is still unseen; each placement ends in the virtual
 * `UpdateMaterial`, where the scan and atmosphere effects supply their values. The image filters
 * at the end are separate and only blit source to destination.
 */
#include "combat/effects/ScreenEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/path/Pathfinder.h"

#include <cmath>

namespace Zelk {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

} // namespace

// Without depth textures both the renderer and this component are switched off. The callback is
// added whenever there is a renderer, supported or not, and `OnDestroy` removes it under the same
// condition, so the two stay paired.
void ScreenSpaceEffect::OnCreate()
{
    _ren = GetComponent<engine::Renderer>();
    if (!engine::Graphics::SupportsDepthTextures()) {
        Log::Warning("ScreenSpaceOverlay has been disabled as it's not supported on the current platform.");
        _support = false;
    }
    if (_ren) {
        _ren->SetEnabled(_support);
        _ren->willRender.Add(this, &ScreenSpaceEffect::OnWillRender);
    }
    SetEnabled(_support);
}

void ScreenSpaceEffect::OnDestroy()
{
    if (_ren)
        _ren->willRender.Remove(this, &ScreenSpaceEffect::OnWillRender);
}

void ScreenSpaceEffect::Start()
{
    PlaceBeforeMainCamera();
}

void ScreenSpaceEffect::Update()
{
    if (!_ren)
        return;
    // `SetVisible` only stores a flag; the renderer follows it here, at the next update. The flag
    // starts false, so an effect stays hidden until asked for.
    const bool shown = _support && _visible;
    _ren->SetEnabled(shown);
    // A quad that no camera sees yet gets no render callback: stand it in the view now.
    if (shown && !_ren->IsVisible())
        PlaceBeforeMainCamera();
}

// Whichever camera draws it, the quad stands before the main one.
void ScreenSpaceEffect::OnWillRender(engine::Camera&)
{
    PlaceBeforeMainCamera();
}

void ScreenSpaceEffect::PlaceBeforeMainCamera()
{
    if (const Ref<engine::Camera> camera = engine::Camera::Main())
        PlaceQuad(*camera);
}

// The position must be set before the rotation, which is taken from the line between eye and quad.
void ScreenSpaceEffect::PlaceQuad(const engine::Camera& camera)
{
    const Transform& eye = camera.GetTransform();
    Transform& quad = GetTransform();
    const float distance = camera.farClipPlane - FarPlaneMargin;
    quad.SetPosition(eye.Position() + eye.Forward() * distance);
    Vector2 parentScale{1, 1};
    // The local scale is multiplied by the parent's, so the parent's own is divided out. Only the
    // direct parent counts, not those above it.
    if (const SceneObject* parent = GetSceneObject().Parent()) {
        const Vector3& scale = parent->GetTransform().LocalScale();
        parentScale = {scale.x, scale.y};
    }
    // Half the view's height at the quad's distance. With a far plane of 100 and a 60 degree field
    // of view, 99.9 × tan 30° gives about 57.7, so the quad is about 115.4 high, and wider by the
    // aspect. An orthographic view has the same height at every distance.
    const float halfHeight = camera.orthographic ? camera.orthographicSize
                                                 : distance * std::tan(camera.fieldOfView * DegreesToRadians * 0.5f);
    quad.SetLocalScale({2 * halfHeight * camera.Aspect() / parentScale.x, 2 * halfHeight / parentScale.y, 0});
    quad.SetRotation(engine::LookRotation(quad.Position() - eye.Position(), eye.Up()));
    // This is the shared material, so the values written show on whatever else draws with it.
    const Shared<engine::Material> material = _ren ? _ren->SharedMaterial() : nullptr;
    if (!material)
        return;
    UpdateMaterial(*material);
    if (camera.orthographic)
        material->SetMatrix("_InverseView", camera.CameraToWorld());
}

// Does nothing by default, for an effect whose material needs no values.
void ScreenSpaceEffect::UpdateMaterial(engine::Material&) {}

void ScanEffect::Describe(engine::Type<ScanEffect>& type)
{
    type.Extends<ScreenSpaceEffect>();
}

// Runs at each placement, so changes to the centre, radius or alpha reach the material without a
// further call.
void ScanEffect::UpdateMaterial(engine::Material& material)
{
    material.SetVector("_Center", engine::Vector4{Position, 0});
    material.SetFloat("_Radius", Radius);
    material.SetFloat("_FadeOut", WaveAlpha);
}

void AtmosphereEffect::Describe(engine::Type<AtmosphereEffect>& type)
{
    type.Extends<ScreenSpaceEffect>();
}

void AtmosphereEffect::UpdateMaterial(engine::Material& material)
{
    // Without a walk grid the material keeps the rectangle that it had.
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;
    const engine::Rect& rect = grid->MapOutRect();
    material.SetVector("_MapOutRect", engine::Vector4{rect.x, rect.y, rect.width, rect.height});
}

void PostProcess::Describe(engine::Type<PostProcess>& type)
{
    type.Field("material", &PostProcess::material);
}

void PostProcess::OnRenderImage(const Shared<engine::RenderTexture>& source,
                                const Shared<engine::RenderTexture>& destination)
{
    engine::Graphics::Blit(source, destination, material);
}

namespace Render {

void BlurImageEffect::Describe(engine::Type<BlurImageEffect>& type)
{
    type.Field("_material", &BlurImageEffect::_material)
        .Field("_camera", &BlurImageEffect::_camera)
        .Field("_thisCamera", &BlurImageEffect::_thisCamera);
}

void BlurImageEffect::Start()
{
    // The order matters: each test guards the next from a null material or shader.
    if (!_material || !_material->GetShader() || !_material->GetShader()->IsSupported())
        SetEnabled(false);
}

void BlurImageEffect::OnRenderImage(const Shared<engine::RenderTexture>& source,
                                    const Shared<engine::RenderTexture>& destination)
{
    engine::Graphics::Blit(source, destination, _material);
}

} // namespace Render

} // namespace Zelk

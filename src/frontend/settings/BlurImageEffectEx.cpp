#include "frontend/settings/BlurImageEffectEx.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/TerrainHelper.h"

namespace Zelk::Render {

void BlurImageEffectEx::Describe(engine::Type<BlurImageEffectEx>& type)
{
    type.Field("_material", &BlurImageEffectEx::_material).Field("_grabTexture", &BlurImageEffectEx::_grabTexture);
}

void BlurImageEffectEx::Start()
{
    const Shared<engine::Shader> shader = _material ? _material->GetShader() : nullptr;
    if (!shader || !shader->IsSupported())
        SetEnabled(false);
}

void BlurImageEffectEx::OnRenderImage(const Shared<engine::RenderTexture>& source,
                                      const Shared<engine::RenderTexture>& destination)
{
    if (_grabTexture)
        engine::Graphics::Blit(source, _grabTexture, _material);
    engine::Graphics::Blit(source, destination);
    _grabbed = true;
}

void BlurImageEffectEx::UpdateBlur(const Action<>& onBlurReady)
{
    if (onBlurReady)
        _onBlurReady.Add(onBlurReady);
    SetEnabled(true);
    _grabbed = false;
    StartRoutine(DeliverAtEndOfFrame());
}

// Every request of a frame waits for the same frame; the first to wake delivers them all, and the rest find none. A
// frame that was not drawn grabbed nothing, so with a device the wait goes on to the next one that is.
engine::Routine BlurImageEffectEx::DeliverAtEndOfFrame()
{
    do {
        co_await engine::EndOfFrame();
    } while (!_grabbed && engine::Graphics::IsAttached());
    SetEnabled(false);
    const Event<> ready = std::exchange(_onBlurReady, {});
    ready.Raise();
}

void BlurImageEffectHolder::Describe(engine::Type<BlurImageEffectHolder>& type)
{
    type.Field("_blurEffect", &BlurImageEffectHolder::_blurEffect);
}

void OfflineBlur::Describe(engine::Type<OfflineBlur>& type)
{
    type.Field("_blurCamera", &OfflineBlur::_blurCamera)
        .Field("_effectMaterial", &OfflineBlur::_effectMaterial)
        .Field("_activate", &OfflineBlur::_activate);
}

void OfflineBlur::Update()
{
    if (!_activate)
        return;
    if (_blurCamera)
        _blurCamera->SetEnabled(true);
    _activate = false;
}

// The camera draws at the end of the first frame; the second leaves its picture settled before it is blurred.
engine::Routine OfflineBlur::DelayedActivation()
{
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (!_blurCamera)
        co_return;
    if (const Shared<engine::RenderTexture> target = _blurCamera->targetTexture)
        engine::Graphics::Blit(target, target, _effectMaterial);
    _blurCamera->SetEnabled(false);
}

void TerrainLODSwitcher::Describe(engine::Type<TerrainLODSwitcher>& type)
{
    type.Field("_lodLevel", &TerrainLODSwitcher::_lodLevel)
        .Field("_heightmapPixelError", &TerrainLODSwitcher::_heightmapPixelError);
}

void TerrainLODSwitcher::OnEnable()
{
    StartRoutine(OptimizeNextFrame());
}

engine::Routine TerrainLODSwitcher::OptimizeNextFrame()
{
    co_await engine::NextFrame();
    const Ref<engine::Terrain> terrain = GetSceneObject().GetComponent<engine::Terrain>();
    Utils::TerrainHelper::OptimizeTerrain(terrain.Get(), _lodLevel, _heightmapPixelError);
}

} // namespace Zelk::Render

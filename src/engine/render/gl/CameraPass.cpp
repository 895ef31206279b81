/*
 * Draws what one camera sees into a target: first the sun's shadow map, then opaque items, the sky
 * and transparent items, and at last the painting handlers and the image filters. Collect fills
 * _list, from which the later steps pick their entries. The shadow step may add casters from
 * outside the view to it, and IsSeen keeps those out of the scene. Values for the whole view
 * gather in _values, and DrawEntries adds those of each batch.
 */
#include "engine/render/gl/CameraPass.h"

#include "engine/core/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFilter.h"
#include "engine/render/ImmediateMeshes.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/ShadowView.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/TargetPainter.h"
#include "engine/render/gl/ViewLights.h"
#include "engine/render/gl/ViewValues.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine::gl {
namespace {

const ShaderName ShadowsKeyword("SHADOWS");
const ShaderName CasterKeyword("SHADOW_CASTER");
const ShaderName SunColor("uSunColor");

/// The shadow map's outermost texels stay empty, so that all beyond the map is in the sun.
constexpr int ShadowBorder = 1;
constexpr float ShadowDepthOffset = 1.5f;

// Decides both the pass an entry is drawn in and whether it can cast a shadow, so transparent
// items cast none.
bool IsOpaque(const DrawList::Entry& entry)
{
    return entry.queue <= RenderQueue::LastOpaque;
}

bool ReadsSceneDepth(const DrawList::Entry* entry)
{
    return entry->item.material->GetShader()->ReadsSceneDepth();
}

/// Keeps what no lamp reaches out of the batches that pay for lamps in every pixel.
void SetApartByLamps(Entries& byQueue, const ViewLights& lights)
{
    for (auto first = byQueue.begin(); first != byQueue.end();) {
        // Needs the entries sorted by queue. Each run of one queue is split on its own, so the
        // order of queues holds.
        const auto last = std::ranges::upper_bound(first, byQueue.end(), (*first)->queue, {}, &DrawList::Entry::queue);
        // Stable, so that equal items are still neighbours within each half and can share a batch.
        std::stable_partition(first, last, [&](const auto* entry) { return lights.HasPixelLampNear(entry->bounds); });
        first = last;
    }
}

Matrix4 ClipToShadowMap(int mapSize)
{
    // With a map of 1024 texels, clip -1 lands on 1/1024 and clip 1 on 1023/1024, which leaves one
    // texel free on each side. Depth uses the full range from 0 to 1.
    const float inside = static_cast<float>(mapSize - 2 * ShadowBorder) / mapSize;
    return Compose(Vector3(0.5f), NoRotation, Vector3(inside, inside, 1) * 0.5f);
}

} // namespace

CameraPass::CameraPass(Device& device, Camera& camera, Shared<RenderTexture> target)
    : _device(device), _camera(camera), _target(std::move(target)), _frustum(camera.GetFrustum())
{}

void CameraPass::Run()
{
    // Runs handlers of the game, so the lights and the camera's values are read only after it.
    Collect();

    const ViewLights lights(_camera);
    SetCamera(_values, _camera, _target->Size());
    SetEnvironment(_values, lights.Sun());
    if (lights.Sun())
        PrepareShadows(*lights.Sun());
    DrawScene(lights);

    TargetPainter painter(_target.Get(), _camera.PixelSize());
    Guarded(&_camera, "painting", [&] { _camera.painted.Raise(painter); });
    RunFilters();
}

void CameraPass::Collect()
{
    // References rather than pointers, as a handler may destroy a renderer that is already noted
    // here.
    std::vector<Ref<Renderer>> seen;
    Renderer::Active().ForEach([&](Renderer& renderer) {
        if (!_camera.cullingMask.Contains(renderer.GetSceneObject().Layer()))
            return;
        const Bounds bounds = renderer.GetBounds();
        if (_frustum.Intersects(bounds)) {
            seen.emplace_back(renderer);
            Guarded(&renderer, "willRender", [&] { renderer.NoteSeenBy(_camera); });
        } else if (renderer.ShadowCasting() != ShadowCastingMode::Off) {
            // Out of view itself, but its shadow may fall into it. DrawShadowMap decides that once
            // the sun's reach is known.
            _bystanders.push_back({renderer, bounds});
        }
    });

    // Only now that the game's handlers have all run is it safe to point at meshes and materials.
    for (const Ref<Renderer>& renderer : seen)
        Submit(renderer);
    ImmediateMeshes::Submit(_list, _camera);
}

void CameraPass::Submit(const Ref<Renderer>& renderer)
{
    // A handler may have destroyed or disabled the renderer since it was noted.
    if (renderer && renderer->IsActiveAndEnabled())
        Guarded(renderer.Get(), "Submit", [&] { renderer->Submit(_list, _camera); });
}

// The list also holds casters from outside the view, so each entry is tested again by its own
// bounds.
bool CameraPass::IsSeen(const DrawList::Entry& entry) const
{
    return entry.item.shadowCasting != ShadowCastingMode::ShadowsOnly && _frustum.Intersects(entry.bounds);
}

// Each early return comes before _hasShadows is set, so DrawEntries then leaves the shadow keyword
// off.
void CameraPass::PrepareShadows(const Light& sun)
{
    const QualitySettings& quality = Quality::Settings();
    if (sun.shadows == LightShadows::None || sun.intensity <= 0 || quality.shadows == ShadowQuality::Disable)
        return;
    // The map has to serve only what shows shadows in view; where nothing does, none is drawn.
    const std::optional<Bounds> receivers = FindShadowReceivers();
    if (!receivers)
        return;
    // Fitted to the texels inside the border, the same area that DrawShadowMap sets as its
    // viewport.
    const std::optional<ShadowView> view =
        ShadowView::Fit(_camera, *receivers, sun.GetTransform().Rotation(), quality.shadowDistance,
                        quality.shadowMapSize - 2 * ShadowBorder);
    if (!view)
        return;

    // The light and the quality must both ask for soft shadows, and the lowest tier gets hard ones
    // regardless.
    const bool soft = sun.shadows == LightShadows::Soft && quality.shadows == ShadowQuality::All && Quality::Tier() > 0;
    _device.shadowMap->Resize(quality.shadowMapSize, quality.shadowMapSize);
    _device.shadowMap->SetFilter(soft ? TextureFilter::Linear : TextureFilter::Nearest);
    DrawShadowMap(*view);

    _hasShadows = true;
    _values.SetTexture("uShadowMap", _device.shadowMap);
    _values.SetMatrix("uWorldToShadow", ClipToShadowMap(quality.shadowMapSize) * view->worldToClip);
    _values.SetVector("uShadow", Vector3(sun.shadowStrength, view->texelSize, 1.0f / quality.shadowMapSize));
    _values.SetKeyword("WIDE_SHADOWS", soft && Quality::Tier() == Quality::HighestTier);
}

std::optional<Bounds> CameraPass::FindShadowReceivers() const
{
    std::optional<Bounds> receivers;
    for (const DrawList::Entry& entry : _list.Entries()) {
        // A shader that does not test the keyword would look the same with a map, so it does not
        // widen the area.
        if (!entry.item.receivesShadows || !entry.item.material->GetShader()->Tests(ShadowsKeyword) || !IsSeen(entry))
            continue;
        if (receivers)
            receivers->Encapsulate(entry.bounds);
        else
            receivers = entry.bounds;
    }
    return receivers;
}

void CameraPass::DrawShadowMap(const ShadowView& view)
{
    const Frustum reach = Frustum::FromMatrix(view.worldToClip);
    // Submitting may grow _list, so this must be done before pointers to its entries are taken
    // below.
    for (const auto& [renderer, bounds] : _bystanders) {
        if (reach.Intersects(bounds))
            Submit(renderer);
    }

    Entries casters;
    for (const DrawList::Entry& entry : _list.Entries()) {
        if (IsOpaque(entry) && entry.item.shadowCasting != ShadowCastingMode::Off && reach.Intersects(entry.bounds))
            casters.push_back(&entry);
    }
    SortForBatching(casters);

    const Vector2Int size = Device::MakeTarget(_device.shadowMap.Get()) - 2 * ShadowBorder;
    // Clears the border as well; the smaller viewport then keeps the casters off it.
    Clear(std::nullopt);
    glViewport(ShadowBorder, ShadowBorder, size.x, size.y);

    ShaderValues sunValues;
    SetProjection(sunValues, view.worldToClip, size);
    sunValues.EnableKeyword(CasterKeyword);

    const DrawStatistics before = _device.statistics;
    for (const auto& [item, bounds, placements] : ToBatches(casters)) {
        const Shader& own = *item.material->GetShader();
        // The caster's own culling holds unless it is to cast from both sides.
        const CullMode cull =
            item.shadowCasting == ShadowCastingMode::TwoSided ? CullMode::Off : item.material->State().cull;
        // A shader that tests the caster keyword draws its own shadow; the plain caster stands in
        // for all others.
        _device.Draw({.mesh = *item.mesh,
                      .shader = own.Tests(CasterKeyword) ? own : _device.shadowCaster,
                      .bindings = {{&sunValues, &_values, item.block, item.material}},
                      .state = {.depthOffset = ShadowDepthOffset, .cull = cull},
                      .placements = placements,
                      .subMesh = item.subMesh});
    }
    // Draw counts every call, so the growth since before is the shadows' share: from 40 to 55
    // calls adds 15 here. The totals keep them too.
    _device.statistics.shadowDrawCalls += _device.statistics.drawCalls - before.drawCalls;
    _device.statistics.shadowTriangles += _device.statistics.triangles - before.triangles;
}

void CameraPass::DrawScene(const ViewLights& lights)
{
    Entries opaque;
    Entries transparent;
    for (const DrawList::Entry& entry : _list.Entries()) {
        if (IsSeen(entry))
            (IsOpaque(entry) ? opaque : transparent).push_back(&entry);
    }
    SortForBatching(opaque);
    // Must follow the sort, which would mix the two groups again.
    SetApartByLamps(opaque, lights);
    SortForBlending(transparent, _camera.GetTransform().Forward());

    Surface::Of(*_target).AddDepthBuffer();
    Device::MakeTarget(_target.Get());
    const Material* sky = Sky();
    // A sky paints the background itself, so the colour needs no clearing. A camera that asks for
    // a sky but has none it can use falls through to its background colour.
    if (sky || _camera.clearFlags == CameraClearFlags::Depth)
        Clear(std::nullopt);
    else if (_camera.clearFlags != CameraClearFlags::Nothing)
        Clear(_camera.backgroundColor);

    DrawEntries(opaque, lights);
    // After the opaque items and before the transparent ones, which must blend over it.
    if (sky)
        _device.Fill(*sky, _values, {.depthWrite = false, .cull = CullMode::Off});
    // The copy is made only if a transparent item reads it, and at this point it holds the depth
    // of the opaque items.
    if (std::ranges::any_of(transparent, ReadsSceneDepth))
        ShareDepth();
    DrawEntries(transparent, lights);
}

void CameraPass::DrawEntries(const Entries& entries, const ViewLights& lights)
{
    // Shared by all batches of the loop, so each round must set every value again or the last
    // batch's would stay.
    ShaderValues own;
    for (const auto& [item, bounds, placements] : ToBatches(entries)) {
        const bool isSunlit = lights.Sun() && lights.Sun()->cullingMask.Contains(item.layer);
        // Black takes the sun away from layers that it does not light, and from all when there is
        // no sun.
        own.SetColor(SunColor, isSunlit ? _values.GetColor(SunColor) : Color::Black);
        own.SetKeyword(ShadowsKeyword, _hasShadows && item.receivesShadows);
        // The lamps are chosen for the bounds of the whole batch, not for each placement.
        lights.SetLamps(own, bounds, item.layer);
        _device.Draw({.mesh = *item.mesh,
                      .shader = *item.material->GetShader(),
                      .bindings = {{&own, &_values, item.block, item.material}, Quality::TextureLimit()},
                      .state = item.material->State(),
                      .placements = placements,
                      .subMesh = item.subMesh});
    }
}

// Null unless the camera asks for a sky and its shader is there and supported.
const Material* CameraPass::Sky() const
{
    const Material* sky = RenderSettings::Current().skybox.Get();
    const bool isWanted = sky && _camera.clearFlags == CameraClearFlags::Skybox;
    return isWanted && sky->GetShader() && sky->GetShader()->IsSupported() ? sky : nullptr;
}

void CameraPass::ShareDepth()
{
    _values.SetTexture("_CameraDepthTexture", _device.CopyDepth(*_target));
}

void CameraPass::RunFilters()
{
    std::vector<Ref<ImageFilter>> filters = _camera.GetSceneObject().GetComponents<ImageFilter>();
    std::erase_if(filters, [](const Ref<ImageFilter>& filter) { return !filter->Enabled(); });
    if (filters.empty())
        return;

    // Copied anew, as transparent items may have written depth since the last copy.
    ShareDepth();
    Shared<RenderTexture> source = _target;
    Shared<RenderTexture> destination = _device.filterScratch;
    destination->Resize(source->Width(), source->Height());

    // Filters find the view's values through the device. The former pointer is put back
    // afterwards, so that none to this pass's values stays behind.
    const ShaderValues* outer = std::exchange(_device.filterValues, &_values);
    for (const Ref<ImageFilter>& filter : filters) {
        // An earlier filter may have destroyed this one. One that fails does not swap, so the next
        // reads the same source again.
        if (filter && Guarded(filter.Get(), "OnRenderImage", [&] { filter->OnRenderImage(source, destination); }))
            std::swap(source, destination);
    }
    _device.filterValues = outer;

    // The two textures trade places after each filter. Two filters end in the target, while one or
    // three end in the scratch texture and need this copy.
    if (source.Get() != _target.Get())
        _device.Blit(source, _target.Get(), nullptr);
}

} // namespace engine::gl

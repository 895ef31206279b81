/*
 * Declares the work of drawing a camera into a target. Device::DrawCamera builds a pass, calls Run
 * and drops it straight away, so what it collects lasts for that one drawing. The pass borrows the
 * device and the camera, which must outlive it, but shares ownership of the target.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/gl/Batches.h"

namespace engine {
class Camera;
class Light;
class Renderer;
class RenderTexture;
} // namespace engine

namespace engine::gl {

class Device;
class ViewLights;
struct ShadowView;

/// One camera drawing once.
class CameraPass {
public:
    CameraPass(Device& device, Camera& camera, Shared<RenderTexture> target);

    void Run();

private:
    struct Bystander {
        Ref<Renderer> renderer;
        Bounds bounds;
    };

    void Collect();
    void Submit(const Ref<Renderer>& renderer);
    bool IsSeen(const DrawList::Entry& entry) const;

    void PrepareShadows(const Light& sun);
    std::optional<Bounds> FindShadowReceivers() const;
    void DrawShadowMap(const ShadowView& view);

    void DrawScene(const ViewLights& lights);
    void DrawEntries(const Entries& entries, const ViewLights& lights);
    const Material* Sky() const;
    void ShareDepth();
    void RunFilters();

    Device& _device;
    Camera& _camera;
    const Shared<RenderTexture> _target;
    // Const, so it stays as construction left it, even if the camera moves while the pass runs.
    const Frustum _frustum;
    DrawList _list;
    /// Renderers outside the view, whose shadows may still fall into it.
    std::vector<Bystander> _bystanders;
    ShaderValues _values;
    bool _hasShadows = false;
};

} // namespace engine::gl

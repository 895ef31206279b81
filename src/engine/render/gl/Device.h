#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace engine::gl {

struct DrawCall {
    const Mesh& mesh;
    const Shader& shader;
    Bindings bindings;
    RenderState state;
    /// All mirrored, or none.
    std::span<const Matrix4> placements;
    int subMesh = 0;
    int firstIndex = 0;
    int indexCount = -1;
};

/// What exists only while there is a context, and the few operations that all drawing comes down to.
class Device {
public:
    /// There must be one; see `Graphics::IsAttached`.
    static Device& Current();

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    void DrawFrame(const Action<Painter&>& overlay);
    void DrawCamera(Camera& camera, const Shared<RenderTexture>& target);

    void Draw(const DrawCall& call);
    /// Covers the whole target. `values` go over the material's.
    void Fill(const Material& material, const ShaderValues& values, const RenderState& state);

    /// A null destination is the window.
    void Blit(const Shared<Texture>& source, const RenderTexture* destination, const Material* material);

    /// A null target is the window. Answers its size.
    static Vector2Int MakeTarget(const RenderTexture* target);

    /// Copies the depth that `target` holds, for shaders to read while it is drawn into.
    const Shared<DepthTexture>& CopyDepth(const RenderTexture& target);

    const Material paint;
    const Shader shadowCaster;
    const Shared<DepthTexture> shadowMap;
    /// The other half of the back and forth between image filters.
    const Shared<RenderTexture> filterScratch;
    /// The camera whose filters are running, for their blits.
    const ShaderValues* filterValues = nullptr;
    DrawStatistics statistics;

private:
    bool DrawCameras();

    const Material _copy;
    const Material _smooth;
    /// What the screen's cameras draw into.
    const Shared<RenderTexture> _scene;
    const Shared<RenderTexture> _blitScratch;
    const Shared<DepthTexture> _sceneDepth;
    Buffer _instanceBuffer;
    std::vector<Instance> _instances;
};

bool IsMirrored(const Matrix4& matrix);

} // namespace engine::gl

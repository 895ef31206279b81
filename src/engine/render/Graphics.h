#pragma once

#include "engine/core/Callback.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

#include <optional>
#include <string>

namespace engine {

class Camera;
class Painter;
class RenderTexture;
class Texture;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// The share of the two above that went into shadows.
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
};

/// Where and how `Graphics::DrawMesh` draws.
struct MeshPlacement {
    Matrix4 matrix{1};
    int subMesh = 0;
    int layer = 0;
    /// Null for every camera.
    const Camera* camera = nullptr;
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receivesShadows = true;
};

/// The graphics device. While none is attached, all of this may still be called and draws nothing.
class Graphics {
public:
    /// Starts drawing with the OpenGL ES 3 context that is current. It must stay so until `Detach`.
    static void Attach();
    static void Detach();
    static bool IsAttached();

    /// Empty without a device.
    static std::string DeviceName();
    static bool SupportsDepthTextures() { return true; }

    /// Draws every camera and then the overlay into the window, at the size of `Screen`.
    static void DrawFrame();

    /// Sets what paints over each frame. It stays through resets.
    static void SetOverlay(Action<Painter&> paint);

    /// What the last `DrawFrame` left in the window, before it is presented.
    static std::optional<Picture> CaptureScreen();

    /// Draws a mesh in this frame only, without a scene object.
    static void DrawMesh(Shared<Mesh> mesh, Shared<Material> material, const MeshPlacement& placement = {});

    /// Fills `destination` with `source`, which a material reads as "_MainTex". They may be the same texture.
    static void Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination,
                     const Shared<Material>& material = nullptr);

    /// Counted since the last `DrawFrame` began.
    static const DrawStatistics& Statistics();
};

} // namespace engine

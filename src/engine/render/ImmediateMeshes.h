#pragma once

#include "engine/render/Graphics.h"

namespace engine {

/// What `Graphics::DrawMesh` was given in this frame.
class ImmediateMeshes {
public:
    static void Add(Shared<Mesh> mesh, Shared<Material> material, const MeshPlacement& placement);
    static void Submit(DrawList& list, const Camera& camera);
    static void Clear();
};

} // namespace engine

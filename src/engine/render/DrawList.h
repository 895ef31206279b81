#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

class Material;
class Mesh;
class ShaderValues;

NAMED_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly);

/// One sub-mesh with one material at one place. What it points to must last until the camera has drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4 matrix{1};
    const ShaderValues* block = nullptr;
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receivesShadows = true;
    int layer = 0;
    /// Among transparent items of one queue this counts before distance; items that tie keep their order.
    int sortingOrder = 0;
};

/// What one camera is about to draw. Each item is culled by the bounds of its mesh.
class DrawList {
public:
    struct Entry {
        DrawItem item;
        Bounds bounds;
        int queue = 0;
    };

    /// Passes over an item that lacks its mesh, sub-mesh, indices, material or shader.
    void Add(const DrawItem& item);

    const std::vector<Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace engine

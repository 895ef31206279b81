#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/terrain/TerrainData.h"

#include <memory>

namespace engine {

class GrassField;
class GroundChunks;

/// Shows a `TerrainData` at its object's position. Rotation and scale do not count.
class Terrain : public Renderer {
public:
    Terrain();
    ~Terrain() override;

    static void Describe(Type<Terrain>& type);

    const Shared<TerrainData>& Data() const { return _data; }
    void SetData(Shared<TerrainData> data);
    Matrix4 DataToWorld() const;

    /// The height of the ground in the world, over or under a point.
    float SampleHeight(Vector3 world) const;
    /// The triangles of the cells that a box in the world reaches over, as finely as they are ever drawn.
    MeshData SurfaceWithin(const Bounds& world) const;

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    /// The finest level of detail that is drawn. Each level has cells twice as wide as the one before.
    int heightmapMaximumLOD = 0;
    /// By how many pixels a coarser level may differ from the true ground.
    float heightmapPixelError = 5;
    /// From here on the ground is drawn at the coarsest level.
    float basemapDistance = 1000;
    /// Grass thins out towards this distance, and ends there.
    float detailObjectDistance = 90;
    bool drawTreesAndFoliage = true;
    /// Draws each tuft as a copy of one mesh, which takes less memory and more time than whole patches do.
    bool drawInstanced = false;

private:
    void SubmitGrass(DrawList& list, const Camera& camera, DrawItem item);

    Shared<TerrainData> _data;
    Shared<Material> _grassMaterial;

    /// Made when they are first needed.
    mutable std::unique_ptr<GroundChunks> _ground;
    std::unique_ptr<GrassField> _grass;
};

} // namespace engine

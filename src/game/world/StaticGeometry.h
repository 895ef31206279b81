#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class Camera;
class Material;
class Mesh;
} // namespace engine

namespace Zelk {

/// Draws a level's repeated static meshes from prepared batches, without an object for each copy: a batch out of
/// view costs one box test, and only the copies of a batch in view are tested one by one.
class StaticGeometry final : public engine::Component {
public:
    static constexpr char LevelLayer[] = "Level";

    /// One copy: the world box it fills and the placement of the mesh.
    struct BatchItem {
        engine::Bounds bounds;
        engine::Matrix4 matrix{1};

        /// `bounds` as the engine's boxes; `matrix` as 16 numbers, column by column.
        void Read(const engine::FieldReader& reader);
    };

    /// Copies of one part of one mesh with one material, inside one world box.
    struct Batch {
        static void Describe(engine::Type<Batch>& type);

        Shared<engine::Mesh> mesh;
        int meshIndex = 0;
        Shared<engine::Material> material;
        engine::Bounds bounds;
        std::vector<BatchItem> items;
    };

    static void Describe(engine::Type<StaticGeometry>& type);

    /// Submits the copies that the camera may see, for this frame and that camera only.
    void Draw(const engine::Camera& camera) const;

    std::vector<Batch> batches;

private:
    void Start() override;
    void LateUpdate() override;

    void DrawItem(const Batch& batch, const BatchItem& item, int layer, const engine::Camera& camera) const;

    /// Where drawn copies would look up their light and reflections; the scene's one probe.
    Ref<Transform> _anchorProbe;
};

} // namespace Zelk

/*
 * Cuts the triangles of meshes and terrain to a box and keeps the pieces, in world space, as one
 * mesh that is drawn with the projector's material. Submit compares the box's matrix with that of
 * the last cut and calls CutOut only when the two differ, so a surface that moves under a box at
 * rest does not bring a new cut. CutOut walks the active renderers and hands their surfaces to a
 * DecalCutter, which appends to the data of _mesh.
 */
#include "engine/render/effects/Projector.h"

#include "engine/core/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/DefaultMaterial.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Transform.h"

#include <boost/container/static_vector.hpp>

namespace engine {

namespace {

/// Each side of the box adds one corner to a triangle at most; the rest is room for rounding.
using Polygon = boost::container::static_vector<Vector3, 48>;

constexpr Bounds UnitBox{Vector3(0), Vector3(0.5f)};

/// Surfaces that the rays only graze would show long smears.
constexpr float LeastFacing = 0.2f;

// Keeps the part of a convex polygon where the coordinate times sign is at most 0.5. An edge from
// 0.3 to 0.7 with sign 1 has distances 0.2 and -0.2, so it is cut halfway, at 0.5. An empty
// polygon stays empty.
Polygon Clipped(const Polygon& polygon, int axis, float sign)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 from = polygon[i];
        const Vector3 to = polygon[(i + 1) % polygon.size()];
        const float fromInside = 0.5f - from[axis] * sign;
        const float toInside = 0.5f - to[axis] * sign;
        if (fromInside >= 0)
            kept.push_back(from);
        // The ends lie on different sides here, so the divisor cannot be zero.
        if ((fromInside >= 0) != (toInside >= 0))
            kept.push_back(Lerp(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

/// Collects, in the world, the parts of surfaces that lie in a box.
class DecalCutter {
public:
    // Needs a matrix that can be inverted, and holds the decal by reference, so the data must
    // outlive the cutter.
    DecalCutter(const Matrix4& boxToWorld, MeshData& decal)
        : _boxToWorld(boxToWorld),
          _worldToBox(Inverse(boxToWorld)),
          _ray(Normalized(Vector3(boxToWorld[2]))),
          _decal(decal)
    {}

    void Cut(const MeshData& surface, const Matrix4& toWorld)
    {
        for (const SubMesh& part : surface.subMeshes) {
            const auto corner = [&](std::size_t i) {
                return MultiplyPoint(toWorld, surface.positions.at(part.indices[i]));
            };
            // Parts that are not triangles are passed over, as are one or two indices left at the
            // end.
            for (std::size_t i = 0; part.topology == Topology::Triangles && i + 2 < part.indices.size(); i += 3)
                CutTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }

private:
    void CutTriangle(Vector3 a, Vector3 b, Vector3 c)
    {
        const Vector3 normal = Normalized(Cross(b - a, c - a));
        // Drops surfaces turned more than about 78 degrees from the ray, and with them those that
        // face away, whose product is negative.
        if (Dot(normal, -_ray) < LeastFacing)
            return;
        // In the box's own space its six sides lie at plus and minus 0.5, whatever its rotation or
        // size.
        Polygon polygon{MultiplyPoint(_worldToBox, a), MultiplyPoint(_worldToBox, b), MultiplyPoint(_worldToBox, c)};
        for (int axis = 0; axis < 3; ++axis)
            polygon = Clipped(Clipped(polygon, axis, 1), axis, -1);

        const auto first = static_cast<std::uint32_t>(_decal.positions.size());
        for (const Vector3& corner : polygon) {
            _decal.positions.push_back(MultiplyPoint(_boxToWorld, corner));
            _decal.normals.push_back(normal);
            // The box's x and y run from -0.5 to 0.5, which becomes 0 to 1 across the picture.
            _decal.uvs.push_back(Vector2(corner) + 0.5f);
        }
        std::vector<std::uint32_t>& indices = _decal.Indices();
        // A fan round the first corner: five corners from index 10 give 10 11 12, 10 12 13 and 10
        // 13 14. Fewer than three corners give nothing.
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }

    Matrix4 _boxToWorld;
    Matrix4 _worldToBox;
    Vector3 _ray;
    MeshData& _decal;
};

} // namespace

Projector::Projector()
{
    SetShadowCasting(ShadowCastingMode::Off);
}

void Projector::Describe(Type<Projector>& type)
{
    type.Extends<Renderer>().Field("size", &Projector::size).Field("ignoreLayers", &Projector::ignoreLayers);
}

Matrix4 Projector::BoxToWorld() const
{
    return GetTransform().LocalToWorld() * Compose(Vector3(0), NoRotation, size);
}

Bounds Projector::GetBounds() const
{
    return UnitBox.Transformed(BoxToWorld());
}

void Projector::CutOut()
{
    MeshData& decal = _mesh.Edit();
    decal.Clear();
    // A box with no volume has no inverse to cut with. The decal is cleared before this, so it
    // stays empty.
    if (glm::determinant(BoxToWorld()) == 0)
        return;

    const Bounds reach = GetBounds();
    DecalCutter cutter(BoxToWorld(), decal);
    Active().ForEach([&](const Renderer& renderer) {
        if (ignoreLayers.Contains(renderer.GetSceneObject().Layer()) ||
            renderer.ShadowCasting() == ShadowCastingMode::ShadowsOnly)
            return;
        const auto* const solid = dynamic_cast<const MeshRenderer*>(&renderer);
        if (solid && solid->SharedMesh() && solid->GetBounds().Intersects(reach))
            cutter.Cut(solid->SharedMesh()->Data(), solid->GetTransform().LocalToWorld());
        else if (const auto* const terrain = dynamic_cast<const Terrain*>(&renderer))
            cutter.Cut(terrain->SurfaceWithin(reach), terrain->DataToWorld());
    });
}

void Projector::Submit(DrawList& list, const Camera&)
{
    // Before the first cut _cutFor is empty, which differs from every matrix.
    if (std::exchange(_cutFor, BoxToWorld()) != BoxToWorld())
        CutOut();

    EnsureMaterial(*this, "Materials/Stain");
    DrawItem item = ItemFor(_mesh);
    // The corners are in the world already, so the object's matrix must not move them again.
    item.matrix = Matrix4(1);
    list.Add(item);
}

} // namespace engine

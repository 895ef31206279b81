/*
 * Builds a ribbon of two vertices per position, turned towards the camera, and submits it as one
 * mesh. Because its shape depends on the view, Submit rebuilds the mesh for each camera it is
 * called with. Positions pass through WorldPoint both here and for the bounds, so that the two
 * agree on the space.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/DefaultMaterial.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

LineRenderer::LineRenderer()
{
    SetShadowCasting(ShadowCastingMode::Off);
}

void LineRenderer::Describe(Type<LineRenderer>& type)
{
    type.Extends<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color);
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const
{
    return useWorldSpace ? positions[index] : GetTransform().TransformPoint(positions[index]);
}

// Without positions this is a point at the object. The widest key of the curve sets the margin,
// and a curve without keys must be left out, since there is no maximum of an empty list.
Bounds LineRenderer::GetBounds() const
{
    Bounds bounds{positions.empty() ? GetTransform().Position() : WorldPoint(0), Vector3(0)};
    for (std::size_t i = 1; i < positions.size(); ++i)
        bounds.Encapsulate(WorldPoint(i));
    if (!width.IsEmpty())
        bounds.Expand(std::ranges::max(width.Keys(), {}, &Keyframe::value).value);
    return bounds;
}

void LineRenderer::Submit(DrawList& list, const Camera& camera)
{
    // One point has no direction, and `last` would be 0 and divide the share below.
    if (positions.size() < 2)
        return;
    const Transform& eye = camera.GetTransform();
    const auto last = static_cast<std::uint32_t>(positions.size() - 1);

    MeshData& mesh = _mesh.Edit();
    mesh.Clear();
    for (std::uint32_t i = 0; i <= last; ++i) {
        const Vector3 point = WorldPoint(i);
        // The direction runs from the previous point to the next, which bends the ribbon evenly at
        // corners. Ends use themselves as the lacking neighbour: of five points, 0 uses 0 to 1, 2
        // uses 1 to 3, and 4 uses 3 to 4. Taking the maximum before subtracting keeps the unsigned
        // index from wrapping at 0.
        const Vector3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(std::max(i, 1u) - 1);
        const Vector3 sight = camera.orthographic ? eye.Forward() : point - eye.Position();
        const float share = static_cast<float>(i) / static_cast<float>(last);
        // At right angles to both the line and the sight, so the ribbon's face is towards the eye.
        const Vector3 toLeft = Normalized(Cross(sight, along)) * width.Evaluate(share) / 2.0f;

        mesh.positions.insert(mesh.positions.end(), {point - toLeft, point + toLeft});
        mesh.uvs.insert(mesh.uvs.end(), {Vector2(share, 0), Vector2(share, 1)});
        mesh.colors.insert(mesh.colors.end(), 2, color.Evaluate(share));
        // Two triangles join this pair of vertices to the next pair, so the last point adds none.
        // Three points give 6 vertices and 12 indices.
        if (const std::uint32_t v = 2 * i; i < last)
            mesh.Indices().insert(mesh.Indices().end(), {v, v + 1, v + 3, v, v + 3, v + 2});
    }

    EnsureMaterial(*this, "Materials/Transparent");
    DrawItem item = ItemFor(_mesh);
    item.matrix = Matrix4(1);
    list.Add(item);
}

} // namespace engine

/*
 * This turns lists of points into flat ribbons, rows of squares and a sampled curve. The ribbon
 * and the squares work in two steps: SetVertexCount sizes the vertex arrays and prepares the
 * triangles in m_Indices, then Invalidate writes positions and colours and copies the indices into
 * the mesh. Both steps use the mesh that OnCreate makes, so it has to run first. The trajectory
 * has no mesh of its own and writes its samples into a LineRenderer.
 */
#include "combat/overlays/LineMeshes.h"

#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr Vector3 GroundUp{0, 1, 0};

int ClampPointCount(int count)
{
    return engine::Clamp(count, 0, MaxOverlayPoints);
}

/// A mesh of its own for the object, which its mesh renderer draws when it has one.
Shared<engine::Mesh> MakeOwnMesh(const engine::Component& owner)
{
    Shared<engine::Mesh> mesh = MakeShared<engine::Mesh>();
    if (const Ref<engine::MeshRenderer> renderer = owner.GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMesh(mesh);
    return mesh;
}

template<class T>
void Resize(std::vector<T>& values, std::size_t count)
{
    // Unlike resize, assign also resets the elements that were already there.
    values.assign(count, T{});
}

} // namespace

void CustomLineVertex::Describe(engine::Type<CustomLineVertex>& type)
{
    type.Field("position", &CustomLineVertex::position)
        .Field("color", &CustomLineVertex::color)
        .Field("width", &CustomLineVertex::width);
}

void CustomPointVertex::Describe(engine::Type<CustomPointVertex>& type)
{
    type.Field("position", &CustomPointVertex::position);
}

void Line3DRenderer::Describe(engine::Type<Line3DRenderer>& type)
{
    type.Field("m_Points", &Line3DRenderer::m_Points);
}

void Line3DRenderer::OnCreate()
{
    m_Mesh = MakeOwnMesh(*this);
}

void Line3DRenderer::Update()
{
    // m_Points is public and may have changed in any way since the last frame, so the layout is
    // redone before the ribbon is built.
    SetVertexCount(static_cast<int>(m_Points.size()));
    Invalidate();
}

void Line3DRenderer::SetVertexCount(int count)
{
    const int n = ClampPointCount(count);
    m_Points.resize(static_cast<std::size_t>(n));
    engine::MeshData& data = m_Mesh->Edit();
    data.Clear();
    m_Indices.clear();
    // A ribbon needs two points; fewer leave the mesh empty.
    if (n < 2)
        return;
    // Each point i owns two vertices, 2i on one edge of the ribbon and 2i + 1 on the other.
    const auto vertices = static_cast<std::size_t>(2 * n);
    Resize(data.positions, vertices);
    Resize(data.normals, vertices);
    Resize(data.colors, vertices);
    data.uvs.resize(vertices);
    for (int i = 0; i < n; ++i) {
        // n is at least 2 here, so the divisor is never zero. Three points get 0, 0.5 and 1 along
        // the ribbon, whatever the distances between them.
        const float along = static_cast<float>(i) / static_cast<float>(n - 1);
        data.uvs[static_cast<std::size_t>(2 * i)] = {along, 0};
        data.uvs[static_cast<std::size_t>(2 * i + 1)] = {along, 1};
    }
    m_Indices.reserve(static_cast<std::size_t>(6 * (n - 1)));
    for (int k = 0; k + 1 < n; ++k) {
        const auto j = static_cast<std::uint32_t>(2 * k);
        // Two triangles for each stretch between neighbouring points. Three points give 0, 1, 2,
        // 1, 3, 2 and then 2, 3, 4, 3, 5, 4.
        m_Indices.insert(m_Indices.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
}

void Line3DRenderer::Invalidate()
{
    const std::size_t n = m_Points.size();
    engine::MeshData& data = m_Mesh->Edit();
    // If points were added or removed without SetVertexCount, the arrays no longer match them;
    // clearing the indices draws nothing rather than a ribbon from old vertices.
    if (n < 2 || data.positions.size() != 2 * n) {
        data.Indices().clear();
        return;
    }
    // Zero for the first point, which has no stretch before it, so its miter is simply the side of
    // its own stretch.
    Vector3 previousSide{0};
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const CustomLineVertex& point = m_Points[k];
        const CustomLineVertex& next = m_Points[k + 1];
        // The cross product with the up vector has no height, so both edges stay level with the
        // point. A stretch along +x gives the side +z.
        const Vector3 side = engine::Normalized(engine::Cross(next.position - point.position, GroundUp));
        // At a bend the two sides are averaged, so that neighbouring stretches share one pair of
        // vertices and leave no gap.
        const Vector3 miter = engine::Normalized(previousSide + side);
        const Vector3 offset = miter * point.width / 2.0f;
        data.positions[2 * k] = point.position - offset;
        data.positions[2 * k + 1] = point.position + offset;
        data.normals[2 * k] = data.normals[2 * k + 1] = GroundUp;
        data.colors[2 * k] = data.colors[2 * k + 1] = point.color;
        // The loop visits stretches, not points, so the last stretch also writes the final point,
        // squared off along its own side and using that point's width and colour.
        if (k + 2 == n) {
            const Vector3 endOffset = side * next.width / 2.0f;
            data.positions[2 * k + 2] = next.position - endOffset;
            data.positions[2 * k + 3] = next.position + endOffset;
            data.normals[2 * k + 2] = data.normals[2 * k + 3] = GroundUp;
            data.colors[2 * k + 2] = data.colors[2 * k + 3] = next.color;
        }
        previousSide = side;
    }
    data.Indices() = m_Indices;
}

void Point3DRenderer::Describe(engine::Type<Point3DRenderer>& type)
{
    type.Field("color", &Point3DRenderer::color).Field("width", &Point3DRenderer::width);
}

void Point3DRenderer::OnCreate()
{
    m_Mesh = MakeOwnMesh(*this);
    m_Points.clear();
}

void Point3DRenderer::SetVertexes(const std::vector<CustomPointVertex>& points)
{
    // The points are stored before the count is set, because SetVertexCount trims the stored list
    // when it exceeds MaxOverlayPoints.
    m_Points = points;
    SetVertexCount(static_cast<int>(m_Points.size()));
}

void Point3DRenderer::SetVertexCount(int count)
{
    const int n = ClampPointCount(count);
    m_Points.resize(static_cast<std::size_t>(n));
    engine::MeshData& data = m_Mesh->Edit();
    data.Clear();
    // Four vertices to a square, with none shared between squares. At the cap of 32767 points that
    // is 131068 vertices.
    const auto vertices = static_cast<std::size_t>(4 * n);
    Resize(data.positions, vertices);
    // The squares lie flat, so they all face up.
    data.normals.assign(vertices, GroundUp);
    Resize(data.colors, vertices);
    data.uvs.resize(vertices);
    m_Indices.clear();
    m_Indices.reserve(static_cast<std::size_t>(6 * n));
    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<std::uint32_t>(4 * i);
        // Two triangles that share the diagonal from a to a + 2; the second square gets 4, 5, 6,
        // 6, 7, 4.
        m_Indices.insert(m_Indices.end(), {a, a + 1, a + 2, a + 2, a + 3, a});
    }
}

void Point3DRenderer::Invalidate()
{
    engine::MeshData& data = m_Mesh->Edit();
    const std::size_t n = m_Points.size();
    if (data.positions.size() != 4 * n)
        SetVertexCount(static_cast<int>(n));
    const float h = width * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p = m_Points[i].position;
        const std::size_t a = 4 * i;
        // The corners go round the point in the order the indices expect. With width 1 and a point
        // at x 3, z 5, they are (3.5, 4.5), (2.5, 4.5), (2.5, 5.5) and (3.5, 5.5).
        data.positions[a] = {p.x + h, p.y, p.z - h};
        data.positions[a + 1] = {p.x - h, p.y, p.z - h};
        data.positions[a + 2] = {p.x - h, p.y, p.z + h};
        data.positions[a + 3] = {p.x + h, p.y, p.z + h};
        for (std::size_t c = 0; c < 4; ++c)
            data.colors[a + c] = color;
        data.uvs[a] = {1, 0};
        data.uvs[a + 1] = {0, 0};
        data.uvs[a + 2] = {0, 1};
        data.uvs[a + 3] = {1, 1};
    }
    data.Indices() = m_Indices;
}

void Trajectory3DRenderer::Describe(engine::Type<Trajectory3DRenderer>& type)
{
    type.Field("trajectoryStart", &Trajectory3DRenderer::trajectoryStart)
        .Field("trajectoryEnd", &Trajectory3DRenderer::trajectoryEnd)
        .Field("tangentStart", &Trajectory3DRenderer::tangentStart)
        .Field("tangentEnd", &Trajectory3DRenderer::tangentEnd)
        .Field("numberOfPoints", &Trajectory3DRenderer::numberOfPoints);
}

void Trajectory3DRenderer::Start()
{
    lineRenderer = GetComponent<engine::LineRenderer>();
}

void Trajectory3DRenderer::Invalidate()
{
    // Invalidate may be called before Start has run, so the renderer is looked up here as well.
    if (!lineRenderer)
        lineRenderer = GetComponent<engine::LineRenderer>();
    if (!lineRenderer || numberOfPoints <= 0)
        return;
    std::vector<Vector3>& positions = lineRenderer->positions;
    positions.resize(static_cast<std::size_t>(numberOfPoints));
    // One point has no curve to follow: it is the start.
    const float steps = numberOfPoints > 1 ? static_cast<float>(numberOfPoints - 1) : 1.0f;
    for (int i = 0; i < numberOfPoints; ++i) {
        // A cubic Hermite curve, with s running from 0 at the start to 1 at the end. Halfway, the
        // two ends weigh 0.5 each and the tangents 0.125 and -0.125; at s = 0 and s = 1 the
        // tangents drop out and the curve meets its end points.
        const float s = static_cast<float>(i) / steps;
        const float s2 = s * s;
        const float s3 = s2 * s;
        positions[static_cast<std::size_t>(i)] = (2 * s3 - 3 * s2 + 1) * trajectoryStart +
                                                 (s3 - 2 * s2 + s) * tangentStart + (-2 * s3 + 3 * s2) * trajectoryEnd +
                                                 (s3 - s2) * tangentEnd;
    }
}

} // namespace Zelk

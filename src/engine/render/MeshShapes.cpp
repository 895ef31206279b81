/*
 * Builds each ready-made shape when it is first asked for and keeps it for later callers. The
 * builders append to one `MeshData`, and the same square serves the quad, the plane and the sides
 * of the cube. The disc and the sphere count their indices from 0, so they need an empty mesh to
 * start with.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr float Radius = 0.5f;
constexpr std::uint32_t DiscSides = 32;
constexpr std::uint32_t SphereSides = 16;
constexpr std::uint32_t SphereRings = 10;

void AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv)
{
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

// `normal` and `up` must be perpendicular and of length 1, or the sides do not come out one unit
// long.
void AddSquare(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up)
{
    // Taken before the vertices are added, as the indices count from it: the second square of a
    // cube uses 4 to 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Vector3 right = Cross(normal, up);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        AddVertex(mesh, center + right * (uv.x - Radius) + up * (uv.y - Radius), normal, uv);
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.Indices().push_back(first + corner);
}

void AddCube(MeshData& mesh)
{
    // Each side gets four vertices of its own, since sides that meet at an edge need different
    // normals there.
    for (const Vector3& side : {Axis::Left, Axis::Right, Axis::Back, Axis::Forward})
        AddSquare(mesh, side * Radius, side, Axis::Up);
    // These two face along the up axis, so they need another direction to span the square.
    for (const Vector3& side : {Axis::Down, Axis::Up})
        AddSquare(mesh, side * Radius, side, Axis::Forward);
}

void AddDisc(MeshData& mesh)
{
    for (std::uint32_t side = 0; side < DiscSides; ++side) {
        const float angle = 2 * Pi * side / DiscSides;
        const Vector2 rim = Vector2(std::sin(angle), std::cos(angle)) * Radius;
        AddVertex(mesh, {rim.x, 0, rim.y}, Axis::Up, rim + Radius);
        // Index 32 is the middle, which is added only after the loop. The remainder closes the
        // circle: the last triangle is 32, 31, 0.
        for (const std::uint32_t corner : {DiscSides, side, (side + 1) % DiscSides})
            mesh.Indices().push_back(corner);
    }
    AddVertex(mesh, Vector3(0), Axis::Up, Vector2(Radius));
}

void AddSphere(MeshData& mesh)
{
    // One vertex more than there are sides, so the seam has two vertices in one place, with 0 and
    // 1 as their `uv.x`.
    constexpr std::uint32_t Row = SphereSides + 1;
    for (std::uint32_t ring = 0; ring <= SphereRings; ++ring) {
        for (std::uint32_t side = 0; side <= SphereSides; ++side) {
            const Vector2 uv = Vector2(side, ring) / Vector2(SphereSides, SphereRings);
            const float width = std::sin(Pi * uv.y);
            // Ring 0 is the bottom pole, ring 5 the equator with width 1, and ring 10 the top
            // pole.
            const Vector3 normal(width * std::cos(2 * Pi * uv.x), -std::cos(Pi * uv.y),
                                 width * std::sin(2 * Pi * uv.x));
            AddVertex(mesh, normal * Radius, normal, uv);
            // The last ring and the last column only end the squares before them; a square
            // starting there would leave the grid.
            if (ring == SphereRings || side == SphereSides)
                continue;
            // Two triangles between this ring and the next: ring 1, side 2 gives 19, 36, 37 and
            // 19, 37, 20.
            for (const std::uint32_t corner : {0u, Row, Row + 1, 0u, Row + 1, 1u})
                mesh.Indices().push_back(ring * Row + side + corner);
        }
    }
}

MeshData Build(MeshShape shape)
{
    MeshData mesh;
    switch (shape) {
    case MeshShape::Quad:
        AddSquare(mesh, Vector3(0), Axis::Back, Axis::Up);
        break;
    case MeshShape::Plane:
        AddSquare(mesh, Vector3(0), Axis::Up, Axis::Forward);
        break;
    case MeshShape::Disc:
        AddDisc(mesh);
        break;
    case MeshShape::Cube:
        AddCube(mesh);
        break;
    case MeshShape::Sphere:
        AddSphere(mesh);
        break;
    }
    return mesh;
}

} // namespace

const Shared<Mesh>& Mesh::Of(MeshShape shape)
{
    static std::map<MeshShape, Shared<Mesh>> shapes;
    // Adding other shapes does not move the entries of a map, so references returned earlier stay
    // valid.
    Shared<Mesh>& mesh = shapes[shape];
    if (!mesh) {
        mesh = MakeShared<Mesh>(Build(shape));
        mesh->SetName(std::string(EnumName(shape)));
    }
    return mesh;
}

} // namespace engine

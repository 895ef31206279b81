/*
 * Turns the settings of each kind of collider into a `ColliderShape` in world units. Setters store
 * a value and call `NoteChange`, and `Shape` works the form out afresh from the current fields and
 * the given scale. Centres stay in the object's own space, so they are not scaled here.
 */
#include "engine/physics/Colliders.h"

#include "engine/core/Type.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/terrain/Terrain.h"

#include <algorithm>

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Extends<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

void BoxCollider::SetCenter(Vector3 center)
{
    _center = center;
    NoteChange();
}

void BoxCollider::SetSize(Vector3 size)
{
    _size = size;
    NoteChange();
}

ColliderShape BoxCollider::Shape(Vector3 scale) const
{
    // A mirrored object has a negative scale, but a size must not be: size (1, 2, 1) at scale (-2,
    // 1, 1) gives (2, 2, 1).
    return {ColliderShape::Box{glm::abs(_size * scale)}, _center};
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Extends<Collider>().Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetCenter(Vector3 center)
{
    _center = center;
    NoteChange();
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    NoteChange();
}

ColliderShape SphereCollider::Shape(Vector3 scale) const
{
    // A radius of 0.5 at scale (1, -3, 2) gives 0.5, 1.5 and 1, so the sphere gets 1.5.
    const Vector3 radii = glm::abs(scale * _radius);
    return {ColliderShape::Sphere{std::max({radii.x, radii.y, radii.z})}, _center};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type)
{
    type.Extends<Collider>()
        .Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetCenter(Vector3 center)
{
    _center = center;
    NoteChange();
}

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    NoteChange();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = height;
    NoteChange();
}

void CapsuleCollider::SetDirection(int direction)
{
    _direction = direction;
    NoteChange();
}

ColliderShape CapsuleCollider::Shape(Vector3 scale) const
{
    // Clamped because it indexes the vectors below, and the setter takes any number.
    const int axis = Clamp(_direction, 0, 2);
    const Vector3 radii = glm::abs(scale * _radius);
    // The larger of the two scales across the axis sets the radius, and the scale along it sets
    // the height. With radius 0.5, height 2, axis 1 and scale (1, 3, 2), the radius is 1 and the
    // height 6.
    const float radius = std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]);
    return {ColliderShape::Capsule{radius, std::abs(_height * scale[axis]), axis}, _center};
}

void MeshCollider::Describe(Type<MeshCollider>& type)
{
    type.Extends<Collider>().Field("mesh", &MeshCollider::_mesh);
}

void MeshCollider::SetMesh(Shared<Mesh> mesh)
{
    _mesh = std::move(mesh);
    NoteChange();
}

ColliderShape MeshCollider::Shape(Vector3 scale) const
{
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // The collider's own mesh wins over the renderer's. With neither, the shape is `Nothing`.
    Shared<Mesh> mesh = !_mesh && renderer ? renderer->SharedMesh() : _mesh;
    if (!mesh)
        return {};
    // The scale keeps its sign here, unlike in the shapes above.
    return {ColliderShape::Triangles{std::move(mesh), scale}};
}

void TerrainCollider::Describe(Type<TerrainCollider>& type)
{
    type.Extends<Collider>().Field("data", &TerrainCollider::_data);
}

void TerrainCollider::SetData(Shared<TerrainData> data)
{
    _data = std::move(data);
    NoteChange();
}

ColliderShape TerrainCollider::Shape(Vector3 scale) const
{
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    const Shared<TerrainData> data = !_data && terrain ? terrain->Data() : _data;
    // The lowest and highest of an empty range are undefined, so this check must come first.
    if (!data || data->Heights().empty())
        return {};

    const auto [lowest, highest] = std::ranges::minmax(data->Heights());
    const Vector2 middle = data->Origin() + data->Size() / 2.0f;
    // Heights are not stretched by the cell size, hence the 1 for y.
    const Vector3 cell(data->CellSize(), 1, data->CellSize());
    // There is one more height than cells along each side: 4 by 4 cells have 5 by 5 heights. With
    // heights from -2 to 10 the centre lies at y = 4, as `Heights` expects; the y of `middle` is
    // the ground's z.
    return {ColliderShape::Heights{data->Heights(), data->CellCount() + 1, cell * scale},
            {middle.x, (lowest + highest) / 2, middle.y}};
}

} // namespace engine

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
class TerrainData;

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    ColliderShape Shape(Vector3 scale) const override;

    Vector3 _center;
    Vector3 _size{1};
};

/// Stays round on an unevenly scaled object: the largest scale counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    ColliderShape Shape(Vector3 scale) const override;

    Vector3 _center;
    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);
    /// The axis that it lies along: 0 for x, 1 for y, 2 for z.
    int Direction() const { return _direction; }
    void SetDirection(int direction);

private:
    ColliderShape Shape(Vector3 scale) const override;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

/// The triangles of a mesh, solid from both sides and hollow within. It is scenery: a simulated body ignores its own.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    /// Without one, it takes the mesh of the object's renderer.
    void SetMesh(Shared<Mesh> mesh);

private:
    ColliderShape Shape(Vector3 scale) const override;

    Shared<Mesh> _mesh;
};

/// The ground of a terrain.
class TerrainCollider final : public Collider {
public:
    static void Describe(Type<TerrainCollider>& type);

    /// Without any, it takes the data of the object's `Terrain`.
    void SetData(Shared<TerrainData> data);

private:
    ColliderShape Shape(Vector3 scale) const override;

    Shared<TerrainData> _data;
};

} // namespace engine

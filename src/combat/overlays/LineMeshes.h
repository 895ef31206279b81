#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <cstdint>

namespace engine {
class LineRenderer;
class Mesh;
} // namespace engine

namespace Zelk {

/// A point of a ribbon, with its own width and colour.
struct CustomLineVertex {
    static void Describe(engine::Type<CustomLineVertex>& type);

    Vector3 position{0};
    Color color = Color::White;
    float width = 1.0f;
};

struct CustomPointVertex {
    static void Describe(engine::Type<CustomPointVertex>& type);

    CustomPointVertex() = default;
    explicit CustomPointVertex(const Vector3& at) : position(at) {}

    Vector3 position{0};
};

/// The most points that one ribbon or one row of squares takes.
inline constexpr int MaxOverlayPoints = 32767;

/// A flat ribbon through its points, lying on the ground, rebuilt every frame.
class Line3DRenderer : public engine::Component {
public:
    static void Describe(engine::Type<Line3DRenderer>& type);

    /// Cuts the points to `count`, or adds default ones, and lays out the mesh for them.
    void SetVertexCount(int count);
    /// Builds the ribbon from the points.
    void Invalidate();

    const Shared<engine::Mesh>& GetMesh() const { return m_Mesh; }

    std::vector<CustomLineVertex> m_Points;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Shared<engine::Mesh> m_Mesh;
    std::vector<std::uint32_t> m_Indices;
};

/// One flat square on the ground for each point.
class Point3DRenderer : public engine::Component {
public:
    static void Describe(engine::Type<Point3DRenderer>& type);

    /// Takes a copy of the points.
    void SetVertexes(const std::vector<CustomPointVertex>& points);
    void SetVertexCount(int count);
    void Invalidate();

    const Shared<engine::Mesh>& GetMesh() const { return m_Mesh; }

    Color color = Color::White;
    float width = 1.0f;

protected:
    void OnCreate() override;

private:
    Shared<engine::Mesh> m_Mesh;
    std::vector<std::uint32_t> m_Indices;
    std::vector<CustomPointVertex> m_Points;
};

/// A smooth curve between two points with their tangents, drawn by the line renderer on the same object.
class Trajectory3DRenderer : public engine::Component {
public:
    static void Describe(engine::Type<Trajectory3DRenderer>& type);

    void Invalidate();

    Vector3 trajectoryStart{0};
    Vector3 trajectoryEnd{0};
    Vector3 tangentStart{0};
    Vector3 tangentEnd{0};
    int numberOfPoints = 20;

protected:
    void Start() override;

private:
    Ref<engine::LineRenderer> lineRenderer;
};

} // namespace Zelk

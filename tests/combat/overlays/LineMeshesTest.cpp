/*
 * Checks the shapes that the overlay renderers build: a ribbon along a line, a square around a
 * point, an eased trajectory and the sampled points of a world map path. Tests set the points,
 * call Invalidate to rebuild and read the result at once, without running a frame. Vertex order is
 * checked along with position, because the triangle indices refer to vertices by their place in
 * the list.
 */
#include "combat/overlays/LineMeshes.h"
#include "combat/overlays/CharacterPathVisualizer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "scene/path/Node.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using testing::ElementsAre;
using testing::FloatNear;

MATCHER_P3(IsPoint, x, y, z, "")
{
    // Each axis is compared by itself, with a tolerance that absorbs float rounding.
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f && std::abs(arg.z - z) < 1e-4f;
}

class LineMeshesTest : public GameTest {
protected:
    template<class T>
    Ref<T> MakeRenderer()
    {
        // The MeshRenderer is there before the overlay component is added, since the overlay's
        // mesh is shown through it.
        return Build(R"({"name": "Overlay", "components": {"MeshRenderer": {}}})")->AddComponent<T>();
    }
};

TEST_F(LineMeshesTest, ARibbonLiesHalfItsWidthToEachSideAndMitresItsBends)
{
    const Ref<Line3DRenderer> line = MakeRenderer<Line3DRenderer>();
    line->m_Points = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {2, 0, 0}}};
    line->SetVertexCount(3);
    line->Invalidate();
    // Each point gives two vertices, half of the width of 1 to each side, with the -z side first
    // on a line running along +x. Two stretches of two triangles make 12 indices.
    EXPECT_THAT(line->GetMesh()->Data().positions,
                ElementsAre(IsPoint(0, 0, -0.5f), IsPoint(0, 0, 0.5f), IsPoint(1, 0, -0.5f), IsPoint(1, 0, 0.5f),
                            IsPoint(2, 0, -0.5f), IsPoint(2, 0, 0.5f)));
    EXPECT_EQ(line->GetMesh()->Data().subMeshes.front().indices.size(), 12u);

    // A right angle: the middle point is pushed along the diagonal between the two sides, by half the width.
    line->m_Points = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {1, 0, 1}}};
    line->Invalidate();
    // The side of the first stretch is -z and that of the second is +x, so the diagonal has equal
    // parts of 0.5 / sqrt(2), about 0.354. The middle pair lies at (1.354, 0, -0.354) and (0.646,
    // 0, 0.354). The last point has one stretch only and is pushed straight out to x = 1.5.
    const float d = 0.5f / std::sqrt(2.0f);
    const auto& bent = line->GetMesh()->Data().positions;
    EXPECT_THAT(bent[2], IsPoint(1 + d, 0, -d));
    EXPECT_THAT(bent[3], IsPoint(1 - d, 0, d));
    EXPECT_THAT(bent[4], IsPoint(1.5f, 0, 1));
}

TEST_F(LineMeshesTest, FewerThanTwoPointsMakeNoRibbonAndCountsAreClamped)
{
    const Ref<Line3DRenderer> line = MakeRenderer<Line3DRenderer>();
    line->SetVertexCount(1);
    line->Invalidate();
    EXPECT_TRUE(line->GetMesh()->Data().positions.empty());
    // The count sets the size of the point list: a negative one empties it, and one that is too
    // large stops at MaxOverlayPoints.
    line->SetVertexCount(-4);
    EXPECT_TRUE(line->m_Points.empty());
    line->SetVertexCount(40000);
    EXPECT_EQ(line->m_Points.size(), static_cast<std::size_t>(MaxOverlayPoints));
}

TEST_F(LineMeshesTest, APointBecomesASquareAroundItAtItsHeight)
{
    const Ref<Point3DRenderer> points = MakeRenderer<Point3DRenderer>();
    std::vector<CustomPointVertex> list{CustomPointVertex({2, 1, 3})};
    points->SetVertexes(list);
    // Emptying the caller's list before the rebuild shows that the renderer keeps its own copy.
    list.clear();
    points->Invalidate();
    const engine::MeshData& data = points->GetMesh()->Data();
    // With a width of 1 the corners lie 0.5 from the point in x and z and keep its height of 1.
    // The two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_THAT(data.positions, ElementsAre(IsPoint(2.5f, 1, 2.5f), IsPoint(1.5f, 1, 2.5f), IsPoint(1.5f, 1, 3.5f),
                                            IsPoint(2.5f, 1, 3.5f)));
    EXPECT_THAT(data.subMeshes.front().indices, ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_EQ(points->GetComponent<engine::MeshRenderer>()->SharedMesh(), points->GetMesh());
}

TEST_F(LineMeshesTest, ATrajectoryEasesFromItsStartToItsEnd)
{
    const Ref<SceneObject> object = Build(R"({"name": "Arc", "components": {"LineRenderer": {}}})");
    const Ref<Trajectory3DRenderer> arc = object->AddComponent<Trajectory3DRenderer>();
    arc->trajectoryEnd = {10, 0, 0};
    arc->Invalidate();
    const std::vector<Vector3>& line = object->GetComponent<engine::LineRenderer>()->positions;
    ASSERT_EQ(line.size(), 20u);
    EXPECT_THAT(line.front(), IsPoint(0, 0, 0));
    EXPECT_THAT(line.back(), IsPoint(10, 0, 0));
    for (const Vector3& point : line)
        EXPECT_EQ(point.y, 0);
    // Bunched toward both ends: the first and last steps are shorter than the middle one.
    EXPECT_LT(line[1].x - line[0].x, line[10].x - line[9].x);
    EXPECT_LT(line[19].x - line[18].x, line[10].x - line[9].x);

    // A single point leaves no steps to divide the way into, so the result is just the start.
    arc->numberOfPoints = 1;
    arc->Invalidate();
    EXPECT_THAT(object->GetComponent<engine::LineRenderer>()->positions, ElementsAre(IsPoint(0, 0, 0)));
}

TEST_F(LineMeshesTest, AWorldMapPathIsSampledEveryCellAndLeavesOutItsEnd)
{
    std::vector<CustomPointVertex> points;
    Node end;
    end.xCoord = 5;
    CharacterPathVisualizer::ParcePath({0, 0, 0}, {end}, points);
    ASSERT_EQ(points.size(), 2u);
    // The samples lie at 1 and 3, two units apart; the next would be 5, the coordinate given to
    // the end node, which is left out.
    EXPECT_THAT(points[0].position, IsPoint(1, 0, 0));
    EXPECT_THAT(points[1].position, IsPoint(3, 0, 0));

    points.clear();
    // A stretch of 1.5 units gives no points, although 1 lies inside it.
    CharacterPathVisualizer::CalculateDrawPoints({0, 0, 0}, {1.5f, 0, 0}, points);
    EXPECT_TRUE(points.empty());
}

} // namespace

} // namespace Zelk::test

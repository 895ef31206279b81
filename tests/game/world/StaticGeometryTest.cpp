/*
 * Checks that batches of static copies are culled first as a whole and then one by one, by
 * counting the triangles that reach the screen. The fixture sets up an off-screen device, a camera
 * and an empty geometry component; tests fill its batches and compare a frame drawn with the
 * component to one drawn without it. A second test reads a batch from level JSON and draws
 * nothing.
 */
#include "game/world/StaticGeometry.h"

#include "combat/camera/CameraControl.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using engine::Bounds;

/// The game's camera at the origin, looking along z; ahead of it is in view, behind it is not.
class StaticGeometryTest : public GameTest {
protected:
    StaticGeometryTest()
    {
        RunFrames();
        const Ref<SceneObject> view =
            Build(R"({"name": "View", "components": {"Camera": {"clearFlags": "SolidColor"}, "CameraControl": {}}})");
        Game::World()->SetCameraControl(view->GetComponent<CameraControl>());
        geometry = engine::Scene::Create("Statics")->AddComponent<StaticGeometry>();
    }

    // Bounds and matrix are made from the same point, so the box used for culling agrees with
    // where the copy is drawn. The box reaches half a unit each way.
    static StaticGeometry::BatchItem Item(float z)
    {
        const Vector3 at(0, 0, z);
        return {Bounds{at, Vector3(0.5f)}, glm::translate(engine::Matrix4(1), at)};
    }

    // The batch's bounds are given apart from its items and are not checked against them, which
    // lets a test make the two disagree.
    static StaticGeometry::Batch Batch(Bounds bounds, std::vector<StaticGeometry::BatchItem> items)
    {
        return {engine::Mesh::Of(engine::MeshShape::Cube), 0, engine::Assets::Load<engine::Material>("Materials/Flat"),
                std::move(bounds), std::move(items)};
    }

    /// The triangles drawn in one frame that were not for shadows, less those of a frame without the geometry; the
    /// engine's own culling drops copies out of view whatever the batches say, so only copies in view tell.
    int Triangles()
    {
        // The frame without the geometry comes first, so the component is left switched on
        // afterwards.
        geometry->SetEnabled(false);
        engine::test::DrawnFrame();
        const int without = Visible();
        geometry->SetEnabled(true);
        engine::test::DrawnFrame();
        return Visible() - without;
    }

    // Reads the counters of the frame drawn last, so it has to be called straight after
    // DrawnFrame.
    static int Visible()
    {
        const engine::DrawStatistics& statistics = engine::Graphics::Statistics();
        return statistics.triangles - statistics.shadowTriangles;
    }

    // Members are built before the constructor's body, so the device exists by the time that body
    // runs its first frame.
    engine::test::OffScreenDevice device{160, 120};
    Ref<StaticGeometry> geometry;
};

} // namespace

TEST_F(StaticGeometryTest, BatchesAreCulledWholeAndThenCopyByCopy)
{
    EXPECT_EQ(Triangles(), 0) << "no batches draw nothing";

    // Bounds take a centre and half sizes, so this box spans 5 to 35 on z and the next one -25 to
    // -15.
    const Bounds ahead{Vector3(0, 0, 20), Vector3(5, 5, 15)};
    const Bounds behind{Vector3(0, 0, -20), Vector3(5, 5, 5)};
    struct Case {
        const char* what;
        StaticGeometry::Batch batch;
        int triangles;
    };
    // Six faces of two triangles each.
    constexpr int Cube = 12;
    // In the last case the batch's box is wrong on purpose: its copies are in view, so drawing
    // nothing proves that the box of the whole batch is tested before its items.
    const Case cases[] = {
        {"an empty batch in view", Batch(ahead, {}), 0},
        {"copies in view, and one behind", Batch(ahead, {Item(10), Item(20), Item(-10)}), 2 * Cube},
        {"a lone copy", Batch(ahead, {Item(15)}), Cube},
        {"a batch out of view with copies in view", Batch(behind, {Item(10), Item(20)}), 0},
    };
    for (const Case& c : cases) {
        geometry->batches = {c.batch};
        EXPECT_EQ(Triangles(), c.triangles) << c.what;
    }

    std::vector<StaticGeometry::Batch> all;
    for (const Case& c : cases)
        all.push_back(c.batch);
    // Together the batches give 0 + 2 + 1 + 0 cubes, so one that is culled must not stop those
    // beside it.
    geometry->batches = all;
    EXPECT_EQ(Triangles(), 3 * Cube);
}

TEST_F(StaticGeometryTest, ALevelAuthorsItsBatches)
{
    // The matrix lists its translation in the last four numbers, 0, 0, 12, 1.
    const Ref<StaticGeometry> authored =
        Build(R"({"components": {"StaticGeometry": {"batches": [{"material": "Materials/Flat", "meshIndex": 0,
            "bounds": {"center": [0, 0, 12], "size": [2, 2, 2]},
            "items": [{"bounds": {"center": [0, 0, 12], "size": [1, 1, 1]},
                       "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 12, 1]}]}]}}})")
            ->GetComponent<StaticGeometry>();
    ASSERT_EQ(authored->batches.size(), 1u);
    const StaticGeometry::Batch& batch = authored->batches[0];
    ASSERT_EQ(batch.items.size(), 1u);
    EXPECT_EQ(batch.items[0].matrix, glm::translate(engine::Matrix4(1), Vector3(0, 0, 12))) << "column by column";
    // The level gives a full size of 2, which is stored as a half size of 1.
    EXPECT_EQ(batch.bounds.extents, Vector3(1));
    EXPECT_TRUE(batch.material);
}

} // namespace Zelk::test

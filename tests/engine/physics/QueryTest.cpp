/*
 * Checks rays, swept spheres and overlaps against colliders whose surfaces are known by
 * calculation. Most objects are built from JSON and queried at once, without running a frame, so
 * the queries must themselves take in new and moved transforms. Single shapes come first, then
 * many aimed rays against a floor and a terrain, and finally the order of results, the filters and
 * changes between queries.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueryTest : public test::EngineTest {
protected:
    // Places a ball on the z axis, in the path of the ray "ahead". Without a given radius the
    // sphere has 0.5, so a ball at 10 begins at 9.5.
    Ref<Collider> Ball(std::string_view name, float z, std::string_view layer = "Default", bool trigger = false)
    {
        return Build(fmt::format(R"({{"name": "{}", "position": [0, 0, {}], "layer": "{}",
                                     "components": {{"SphereCollider": {{"isTrigger": {}}}}}}})",
                                 name, z, layer, trigger))
            ->GetComponent<Collider>();
    }

    static std::string NameOf(const RaycastHit& hit) { return hit.collider->Name(); }
    static std::string NameOf(const Ref<Collider>& collider) { return collider->Name(); }

    static std::vector<std::string> Names(const auto& found)
    {
        std::vector<std::string> names;
        names.reserve(found.size());
        for (const auto& item : found)
            names.push_back(NameOf(item));
        return names;
    }

    const Ray ahead{{0, 0, 0}, Axis::Forward};
};

TEST_F(QueryTest, EveryShapeIsHitWhereItsTransformPutsIt)
{
    // "top" is the height of the surface above the object's position. The box: centre 1 and half
    // height 1, times 3, give 6. The sphere takes its largest scale without the sign: 0.5 * 4 = 2.
    // The first capsule lies along x and is turned upright: 6 / 2 = 3. The second lies flat, so
    // only its radius of 0.5 counts. The cube: 8 / 2 = 4.
    const struct {
        const char* json;
        float top;
    } cases[] = {
        {R"({"scale": [1, 3, 1], "components": {"BoxCollider": {"center": [0, 1, 0], "size": [400, 2, 400]}}})", 6},
        {R"({"scale": [1, 1, -4], "components": {"SphereCollider": {}}})", 2},
        {R"({"rotation": [0, 0, 90], "components": {"CapsuleCollider": {"height": 6, "direction": 0}}})", 3},
        {R"({"components": {"CapsuleCollider": {"height": 6, "direction": 2, "center": [0, 0, 2]}}})", 0.5f},
        {R"({"scale": [2, 8, 2], "components": {"MeshRenderer": {"shape": "Cube"}, "MeshCollider": {}}})", 4},
    };
    for (const auto& [json, top] : cases) {
        SCOPED_TRACE(json);
        const Ref<SceneObject> object = Build(json);
        object->GetTransform().SetPosition({100, 10, 50});
        const Ref<Collider> collider = object->GetComponent<Collider>();
        EXPECT_NEAR(collider->GetBounds().Max().y, 10 + top, 0.01);

        const std::optional<RaycastHit> hit = Physics::Raycast({{100, 900, 50}, Axis::Down});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->point.y, 10 + top, 0.01);
        EXPECT_NEAR(hit->normal.y, 1, 0.01);
        // 880 units down from 900 end at a height of 20, above the highest surface of the table,
        // which is at 16.
        EXPECT_FALSE(Physics::Raycast({{100, 900, 50}, Axis::Down}, 880));
        EXPECT_TRUE(collider->Raycast({{100, -10, 50}, Axis::Up}, 1000));
        // The widest shape reaches 200 units from x = 100, so at 400 the ray passes beside it.
        EXPECT_FALSE(collider->Raycast({{400, -10, 50}, Axis::Up}, 1000));
        // The centre is 0.9 above the surface, within the radius of 1; the next line lifts it to
        // 1.1, which leaves a gap of 0.1.
        EXPECT_THAT(Physics::OverlapSphere({100, 10.9f + top, 50}, 1), ElementsAre(collider));
        EXPECT_THAT(Physics::OverlapSphere({100, 11.1f + top, 50}, 1), IsEmpty());
        // The next case is built at the same place and must be the only thing there.
        DestroyImmediate(object);
    }
}

TEST_F(QueryTest, NothingSlipsThroughAWideFloor)
{
    Build(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [500, 1, 500]}}})");
    for (int degrees = 0; degrees < 360; ++degrees) {
        // The targets spiral outwards to 359 * 0.6 = 215.4, within the floor's half width of 250.
        // Its top lies at y = 0.
        const Vector3 target = FromEuler(0, degrees * 7, 0) * Vector3(0, 0, degrees * 0.6f);
        // The eye is 60 units from the target, between 20 and 79 degrees above the floor, so
        // shallow and steep rays both occur.
        const Vector3 eye = target + FromEuler(-20 - degrees % 60, degrees, 0) * Vector3(0, 0, 60);
        const std::optional<RaycastHit> hit = Physics::Raycast({eye, target - eye});
        ASSERT_TRUE(hit) << degrees;
        ASSERT_LT(Distance(hit->point, target), 0.03) << degrees;
        ASSERT_GT(hit->normal.y, 0.99) << degrees;
        // This sphere lies wholly inside the floor and touches none of its faces, but must still
        // count as overlapping.
        ASSERT_EQ(Physics::OverlapSphere(target - Vector3(0, 0.5f, 0), 0.2f).size(), 1) << degrees;
        ASSERT_EQ(Physics::OverlapSphere(target + Vector3(0, 0.9f, 0), 1).size(), 1) << degrees;
        ASSERT_EQ(Physics::OverlapSphere(target + Vector3(0, 1.1f, 0), 1).size(), 0) << degrees;
    }
}

TEST_F(QueryTest, ATerrainIsHitWhereItIsDrawn)
{
    for (const float roughness : {0, 6}) {
        const Ref<SceneObject> ground = Build(fmt::format(R"({{"position": [5, 2, -3], "components": {{
            "Terrain": {{"data": {{"class": "TerrainData", "origin": [-20, 10], "size": [120, 80],
                                 "shapes": [{{"noise": {}, "wavelength": 9}}]}}}},
            "TerrainCollider": {{}}}}}})",
                                                          roughness));
        // The position and the origin together put the terrain at x from -15 to 105 and z from 7
        // to 87. The targets stay inside it, up to 101.37 and 81.81.
        for (int i = 0; i < 600; ++i) {
            // Every other point lies on a corner or an edge of the cells, and every third ray falls straight down.
            Vector3 target(-13 + i % 115 + i % 2 * 0.37f, 0, 9 + i % 73 + i % 2 * 0.81f);
            // The height comes from the terrain itself, so the check compares the collider with
            // the drawn ground rather than with a formula of its own.
            target.y = ground->GetComponent<Terrain>()->SampleHeight(target);
            const Vector3 eye = target + FromEuler(i % 3 * 8, i, 0) * Vector3(0, 60, 0);
            const std::optional<RaycastHit> hit = Physics::Raycast({eye, target - eye});
            ASSERT_TRUE(hit) << i;
            ASSERT_LT(Distance(hit->point, target), 0.02) << i;
            ASSERT_EQ(Physics::OverlapSphere(target + Vector3(0, 0.4f, 0), 0.5f).size(), 1) << i;
        }
        DestroyImmediate(ground);
    }
}

TEST_F(QueryTest, HitsComeNearestFirstAndAShortBufferKeepsTheNearest)
{
    // Created out of order, so that sorted results cannot be mistaken for the order of creation.
    // The twins are equally far, and keep that order between them.
    Ball("Far", 30);
    Ball("TwinA", 20);
    Ball("TwinB", 20);
    Ball("Near", 10);
    Ball("AroundTheStart", 0);

    std::array<RaycastHit, 3> hits;
    EXPECT_EQ(Physics::RaycastAll(ahead, hits), 3);
    // "Far" is the one that does not fit. The ball around the ray's start is not hit, since the
    // ray begins inside it.
    EXPECT_THAT(Names(hits), ElementsAre("Near", "TwinA", "TwinB"));

    std::array<Ref<Collider>, 2> colliders;
    // All but the ball at the start overlap this sphere. The buffer takes the first two in order
    // of creation; overlaps are not sorted by distance.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 20}, 15, colliders), 2);
    EXPECT_THAT(Names(colliders), ElementsAre("Far", "TwinA"));

    const std::vector<RaycastHit> swept = Physics::SphereCastAll({{2, 0, 0}, Axis::Forward}, 2, 15);
    ASSERT_THAT(Names(swept), ElementsAre("AroundTheStart", "Near"));
    EXPECT_EQ(swept[0].distance, 0);
    // The centres pass 2 apart and the radii add up to 2.5, so they touch sqrt(2.5² - 2²) = 1.5
    // before the ball at 10, at 8.5. The twins would be touched at 18.5, beyond the reach of 15.
    EXPECT_NEAR(swept[1].distance, 8.5, 0.05);
}

TEST_F(QueryTest, LayersAndTriggersCanBeLeftOut)
{
    Ball("Hidden", 5, "IgnoreRaycast");
    Ball("Zone", 10, "Default", true);
    Ball("Crate", 15);
    Ball("Guard", 20, "Character");

    // The default layers leave out IgnoreRaycast but include triggers, so "Hidden" is passed and
    // "Zone" is hit.
    EXPECT_EQ(NameOf(Physics::Raycast(ahead).value()), "Zone");
    EXPECT_EQ(NameOf(Physics::Raycast(ahead, Infinity, LayerMask::All()).value()), "Hidden");
    EXPECT_EQ(NameOf(Physics::Raycast(ahead, Infinity, Physics::DefaultLayers, Triggers::Ignore).value()), "Crate");
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 50, LayerMask::Of({"Character"}))), ElementsAre("Guard"));
}

TEST_F(QueryTest, QueriesSeeChangesWithoutAFrame)
{
    const Ref<SceneObject> parent = Scene::Create("Parent");
    const Ref<Collider> ball = Ball("Ball", 10);
    ball->GetSceneObject().SetParent(parent);
    EXPECT_TRUE(Physics::Raycast(ahead));

    // Moving the parent 3 aside takes the ball of radius 0.5 off the ray. Going away, back and
    // away again shows that no earlier answer is kept.
    for (const float x : {3, 0, 3}) {
        parent->GetTransform().SetPosition({x, 0, 0});
        EXPECT_EQ(Physics::Raycast(ahead).has_value(), x == 0);
    }
    // The ball is still 3 aside, and a radius of 4 reaches the ray again.
    ball.As<SphereCollider>()->SetRadius(4);
    EXPECT_TRUE(Physics::Raycast(ahead));

    ball->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ahead));
    parent->GetTransform().SetPosition({1, 0, 0});
    // The parent moved while the collider was disabled, and the bounds must follow all the same: 1
    // + 4 = 5.
    EXPECT_NEAR(ball->GetBounds().Max().x, 5, 0.001);
    ball->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ahead));

    // Puts the ball squarely on the ray, so that the last miss can only come from its destruction
    // along with the parent.
    parent->GetTransform().SetPosition({});
    DestroyImmediate(parent);
    RunFrames();
    EXPECT_FALSE(Physics::Raycast(ahead));
}

} // namespace
} // namespace engine

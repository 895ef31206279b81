/*
 * Checks the arithmetic behind three indicators: the loudness and click rate of the Geiger
 * counter, the speedometer's arrow and the pointer to the player. Most tests call static functions
 * with plain numbers; the search for zones needs a scene and a player and so has a fixture.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/world/RadiationZone.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/overlays/RadiationGauges.h"
#include "hud/overlays/SnapToPlayerHUD.h"
#include "hud/overlays/SpeedArrowHUD.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Zelk::test {

namespace {

TEST(IndicatorsTest, TheCounterReadsNearerAndStrongerZonesAsLouder)
{
    EXPECT_EQ(GeigerListening::Level(3, 0), 0) << "on a zone's very centre nothing is heard";
    EXPECT_EQ(GeigerListening::Level(0, 25), 0.25f) << "a zone without power reads the quiet level";
    // The second argument is a squared distance: 25 means 5 units, so the level is 2 * 10 / 5 +
    // 0.25 = 4.25.
    EXPECT_FLOAT_EQ(GeigerListening::Level(2, 25), 2 * 10 / 5.0f + 0.25f);

    // Two units away on the world map, where distances count 750 times.
    const float mapSqrDistance = 4 * RadiationZone::WORLD_MAP_DISTANCE_SCALE;
    // The scale applies to the squared distance: 4 * 750 = 3000, whose root is 54.77, and not 2 *
    // 750.
    EXPECT_NEAR(std::sqrt(mapSqrDistance), 54.77f, 0.01f);
    EXPECT_FLOAT_EQ(GeigerListening::ClickInterval(0.5f, mapSqrDistance), std::sqrt(mapSqrDistance) / 2)
        << "weak zones click at half the distance";
    EXPECT_FLOAT_EQ(GeigerListening::ClickInterval(4, 36), 6 / 8.0f) << "strong ones faster";
}

class GeigerSearchTest : public PanelsTest {
protected:
    static void MakeZone(const Vector3& position)
    {
        const Ref<SceneObject> zone = engine::Scene::Create("Zone");
        zone->AddComponent<RadiationZone>();
        zone->GetTransform().SetPosition(position);
    }
};

TEST_F(GeigerSearchTest, TheNearestZoneInReachIsHeardAndFartherOnesAfterItAreNot)
{
    const Vector3 here{0, 0, 0};
    const auto heard = [&](float radius) {
        // The limit is passed squared, to match the squared distance that comes back; -1 stands
        // for no zone.
        return GeigerListening::Listen(GeigerListening::Reach::ZonesInRadius, here, *player, radius * radius)
            .sqrDistance;
    };
    EXPECT_EQ(heard(10), -1) << "no zone at all";
    // The squared distances are 25, 9 and 16 in order of creation. The second zone must replace
    // the first, and the third must not replace the second.
    MakeZone({0, 0, 5});
    MakeZone({3, 0, 0});
    MakeZone({0, 4, 0});
    EXPECT_EQ(heard(10), 9) << "measured in space, up included";
    EXPECT_EQ(heard(4.5f), 9);
    EXPECT_EQ(heard(2), -1) << "all beyond the counter's reach";
    TakeWarnings();
}

TEST(IndicatorsTest, TheSpeedometerStaysBetweenZeroAndItsTrembledTop)
{
    // The rows fit speed / (vehicle * 1.7) - 0.5, held between 0 and 0.9 plus the distortion. A
    // ratio of 1.2 gives 0.7, and a ratio of 10 stops at 1.0 or 0.8. The distortion moves just the
    // top.
    const float vehicle = 4;
    const struct {
        float speed;
        float distortion;
        float target;
    } cases[] = {
        {0, 0, 0},
        {vehicle * 1.7f * 0.5f, 0.1f, 0},
        {vehicle * 1.7f * 1.2f, 0, 0.7f},
        {vehicle * 1.7f * 10, 0.1f, 1.0f},
        {vehicle * 1.7f * 10, -0.1f, 0.8f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SpeedArrowHUD::Target(c.speed, vehicle, c.distortion), c.target, 1e-5f) << c.speed;
    EXPECT_EQ(SpeedArrowHUD::Target(5, 0, 0), 0) << "a vehicle rated 0 divides nothing";
}

TEST(IndicatorsTest, ThePlayerPointerHidesInsideTheCanvasAndClampsToItsEdge)
{
    const Vector2 canvas{1280, 720};
    const Vector2 size{64, 64};
    EXPECT_TRUE(SnapToPlayerHUD::IsInsideCanvas({639, 359}, canvas));
    EXPECT_FALSE(SnapToPlayerHUD::IsInsideCanvas({640, 0}, canvas)) << "the edge is outside";
    EXPECT_FALSE(SnapToPlayerHUD::IsInsideCanvas({0, -400}, canvas));
    // Coordinates start at the canvas centre, and half the pointer's size stays inside: 640 - 32 =
    // 608 and -360 + 32 = -328.
    EXPECT_EQ(SnapToPlayerHUD::ClampToCanvas({2000, -900}, size, canvas), Vector2(608, -328));
    EXPECT_EQ(SnapToPlayerHUD::ClampToCanvas({-100, 50}, size, canvas), Vector2(-100, 50));
    // The board's band at the bottom and the conditions' band at the top are kept clear.
    EXPECT_EQ(SnapToPlayerHUD::ClampToCanvas({0, -900}, size, canvas, 130, 50), Vector2(0, -198));
    // The bands narrow the range further: 360 - 50 - 32 = 278 at the top, and -360 + 130 + 32 =
    // -198 at the bottom.
    EXPECT_EQ(SnapToPlayerHUD::ClampToCanvas({0, 900}, size, canvas, 130, 50), Vector2(0, 278));
}

} // namespace

} // namespace Zelk::test

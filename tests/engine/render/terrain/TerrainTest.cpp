/*
 * Checks a terrain made from a short recipe: its heights, its painted colours and grass, and how
 * much of it is drawn at different settings. The fixture writes the recipe as an asset before it
 * builds the terrain that names it, then aims the camera at the flat pad. Amounts of detail are
 * compared as triangle counts, taken from the statistics after a frame is drawn.
 */
#include "engine/render/terrain/Terrain.h"

#include "../Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"

namespace engine::test {
namespace {

// Places here are relative to the terrain, which the fixture puts at (100, 10, 0). The pad at
// level 1 is thus at world height 11, the spot at [40, 40] raised by 9 is at (140, 19, 40), and
// the blue path along x = -6 runs at world x = 94.
constexpr const char* Valley = R"({"class": "TerrainData", "origin": [-64, -64], "size": [128, 128], "color": "#f00",
    "shapes": [{"noise": 3}, {"rect": [-10, -10, 20, 20], "fade": 8, "level": 1}, {"at": [40, 40], "radius": 3, "level": 0, "raise": 9}],
    "paints": [{"color": "#00f", "path": [[-6, -64], [-6, 64]], "radius": 3},
               {"color": "#f00", "at": [6, 0], "radius": 4, "grass": 4, "grassColor": "#0f0"}]})";

class TerrainTest : public Stage {
protected:
    TerrainTest()
    {
        WriteContent("Valley.asset.json", Valley);
        terrain =
            Build(
                R"({"position": [100, 10, 0], "components": {"Terrain": {"data": "Valley", "material": "Materials/Unlit"}}})")
                ->GetComponent<Terrain>();
        LookFrom({100, 25, -14});
    }

    void LookFrom(Vector3 place)
    {
        camera->GetTransform().SetPosition(place);
        camera->GetTransform().LookAt({100, 11, 0});
    }

    static int TrianglesDrawn()
    {
        DrawnFrame();
        return Graphics::Statistics().triangles;
    }

    Ref<Terrain> terrain;
};

TEST_F(TerrainTest, HeightsFollowTheRecipeAndLieOnTheTriangles)
{
    EXPECT_EQ(terrain->SampleHeight({103.3f, 0, -7.1f}), 11);
    EXPECT_EQ(terrain->SampleHeight({140, 0, 40}), 19);
    // Neither place is touched by the pad or the raised spot, so the noise alone makes them
    // differ.
    EXPECT_NE(terrain->SampleHeight({60, 0, 30}), terrain->SampleHeight({70, 0, 30}));

    const MeshData surface = terrain->SurfaceWithin(Bounds::FromSize({60, 0, 30}, Vector3(7)));
    ASSERT_FALSE(surface.positions.empty());
    // Three positions in a row make one triangle. Its middle is a strict test: the height there
    // agrees only if HeightAt interpolates over the same triangles as the surface, and not across
    // whole cells.
    for (std::size_t i = 0; i < surface.positions.size(); i += 3) {
        const Vector3 middle = (surface.positions[i] + surface.positions[i + 1] + surface.positions[i + 2]) / 3.0f;
        EXPECT_NEAR(terrain->Data()->HeightAt({middle.x, middle.z}), middle.y, 1e-4f);
    }
}

TEST_F(TerrainTest, PaintAndGrassShowWhereTheyAreAuthored)
{
    EXPECT_THAT(Seen({94, 11, 0}), LooksLike(Color::Blue));
    EXPECT_THAT(Seen({100, 11, -4}), LooksLike(Color::Red));

    const auto greenPixels = [] {
        const Picture picture = DrawnFrame();
        int count = 0;
        // Walks along the middle row of the right half, where the grass spot lies. The ground
        // beneath it is red, so a pixel with more green than red is grass.
        for (float x = 0.55f; x < 1; x += 0.005f) {
            const Color32 pixel = PixelAt(picture, x, 0.5f);
            count += pixel.g > pixel.r;
        }
        return count;
    };
    const int batched = greenPixels();
    EXPECT_GT(batched, 3);
    terrain->drawInstanced = true;
    EXPECT_NEAR(greenPixels(), batched, 2);
    // The camera is almost 20 units from the pad, so a reach of 5 leaves no grass to draw.
    terrain->detailObjectDistance = 5;
    EXPECT_EQ(greenPixels(), 0);
}

TEST_F(TerrainTest, DetailFallsWithDistanceAndWithItsSettings)
{
    terrain->drawTreesAndFoliage = false;
    // The camera looks from high above, where coarse ground is good enough; the step back of 1
    // keeps the view from being exactly vertical.
    LookFrom({100, 200, -1});
    const int usual = TrianglesDrawn();
    // With no error allowed the ground may not be simplified, hence at least 64 by 64 cells of two
    // triangles, 8192 in all.
    terrain->heightmapPixelError = 0;
    const int finest = TrianglesDrawn();
    terrain->heightmapMaximumLOD = 1;
    const int limited = TrianglesDrawn();

    EXPECT_GE(finest, 64 * 64 * 2);
    EXPECT_LT(limited, finest / 2);
    EXPECT_LT(usual, limited);
}

TEST_F(TerrainTest, GrassThinsAndDrawsNearerAtLowerQuality)
{
    // Counts the grass as the difference between two frames at one level, so a change in the
    // ground's own detail is not taken for grass.
    const auto grassTriangles = [this](int level) {
        Quality::SetLevel(level);
        terrain->drawTreesAndFoliage = false;
        const int ground = TrianglesDrawn();
        terrain->drawTreesAndFoliage = true;
        return TrianglesDrawn() - ground;
    };
    // This reach ends close to the middle of the view, so any shortening at a lower level takes
    // grass away.
    terrain->detailObjectDistance = 20;
    const int good = grassTriangles(3);
    EXPECT_GT(good, 0);
    EXPECT_EQ(grassTriangles(0), 0);
    EXPECT_LT(grassTriangles(1), grassTriangles(2));
    EXPECT_LT(grassTriangles(2), good);
    EXPECT_GE(grassTriangles(5), good);
}

TEST_F(TerrainTest, AnImpossibleSizeIsRefused)
{
    // Either file would ask for a grid beyond reason, one by its extent and one by cells of no
    // size. Each load must answer nothing and leave one error that names the file.
    WriteContent("Vast.asset.json", R"({"class": "TerrainData", "size": 1e9})");
    WriteContent("Fine.asset.json", R"({"class": "TerrainData", "cellSize": 0})");
    EXPECT_FALSE(Assets::Load<TerrainData>("Vast"));
    EXPECT_FALSE(Assets::Load<TerrainData>("Fine"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Vast"), testing::HasSubstr("Fine")));
}

} // namespace
} // namespace engine::test

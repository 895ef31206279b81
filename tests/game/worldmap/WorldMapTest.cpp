/*
 * Checks what learning a place does to the saved fog of the world map. The fixture writes a
 * picture and a mini-map with known sizes and places; tests add locations, run frames so the
 * reveal can happen, and then read the fog file or check that there is none. Learning a place and
 * clearing fog are kept apart: a place can be known although nothing is revealed for it.
 */
#include "game/worldmap/WorldMap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

/// A world map whose picture is 200 by 100 pixels over a walk grid of 128 by 64 cells.
class WorldMapFog : public GameTest {
protected:
    WorldMapFog()
    {
        // The content is written before any location is added. Ridge_Camp is listed twice, the
        // second time at the picture's corner, and Far_Out lies well off the picture.
        WriteContent("UI/Minimap/WorldMap.png", engine::Picture::Filled(200, 100, {}).EncodePng());
        WriteContent("Entities/MiniMap/WorldMap.asset.json", R"({"class": "MiniMapProto", "worldSize": [128, 64],
            "places": [{"id": "Ridge_Camp", "x": 50, "y": -25},
                       {"id": "Far_Out", "x": 900, "y": 0},
                       {"id": "Ridge_Camp", "x": -100, "y": -50}]})");
        Game::World()->SetWorldMapID("");
    }

    // Gives the cleared cells, those with a value of 0, as row and column pairs. The fog is one
    // flat array stored row by row, so the index divided by the width is the row and the remainder
    // the column.
    static std::vector<std::pair<int, int>> SeenOnWorldMap()
    {
        std::vector<std::pair<int, int>> seen;
        const Game::FogArray fog = Game::LoadFogOfWar("WorldMap");
        for (int i = 0; i < static_cast<int>(fog.size()); ++i) {
            if (fog[i] == 0)
                seen.emplace_back(i / Game::FogOfWarMapX, i % Game::FogOfWarMapX);
        }
        return seen;
    }

    // Tells whether fog was ever saved for this map, which a fog array loaded with nothing cleared
    // could not.
    static bool HasFogFile() { return exists(SaveLoad::SaveGameLogic::WorkingDirectory() / "WorldMap.fog"); }
};

} // namespace

TEST_F(WorldMapFog, ALearntPlaceClearsTheWorldMapsFogAroundItsOwnCell)
{
    // The party is in a small level of its own: its grid must not scale the world map's place.
    engine::Scene::Create("Grid")->AddComponent<Pathfinder>()->SetGrid(16, 8, std::vector<Node>(std::size_t{16} * 8));
    RunFrames(1);
    ASSERT_EQ(Pathfinder::Instance()->Width(), 16);
    // A copy by value, so later changes to the world's fog cannot alter what it is compared with.
    const Game::FogArray levelFog = Game::World()->FogOfWar();
    WorldMap& map = Game::World()->map();
    EXPECT_TRUE(map.AddLocation("Ridge_Camp"));
    RunFrames(2);
    EXPECT_EQ(map.Locations(), std::vector<std::string>{"ridge_camp"});

    // (50 + 100) / 200 of 128 cells is column 96, (-25 + 50) / 100 of 64 is row 16; on the 64 by 64 fog, 48 and 16.
    const std::vector<std::pair<int, int>> seen = SeenOnWorldMap();
    // 113 is the number of whole cells within distance 6 of a centre cell, those with dx * dx + dy
    // * dy of at most 36.
    EXPECT_EQ(seen.size(), 113u) << "one disc of radius 6, from the first place of that id only";
    EXPECT_THAT(seen, testing::Contains(std::pair(16, 48)));
    // Row 10 is exactly 6 above the centre row of 16, so the edge of the disc is included.
    EXPECT_THAT(seen, testing::Contains(std::pair(10, 48)));
    // The second Ridge_Camp, at (-100, -50), would fall on cell (0, 0).
    EXPECT_THAT(seen, testing::Not(testing::Contains(std::pair(0, 0))));
    EXPECT_EQ(Game::World()->FogOfWar(), levelFog) << "the level on screen keeps its fog";
}

TEST_F(WorldMapFog, APlaceThatCannotBeFoundLeavesTheFogButIsKnown)
{
    RunFrames(1);
    WorldMap& map = Game::World()->map();
    EXPECT_TRUE(map.AddLocation("ridge_camp")) << "ids on the picture are matched in their own case";
    EXPECT_TRUE(map.AddLocation("Nowhere"));
    EXPECT_FALSE(HasFogFile());

    // (900 + 100) / 200 is 5 picture widths, far outside the grid.
    EXPECT_TRUE(map.AddLocation("Far_Out"));
    RunFrames(2);
    EXPECT_FALSE(HasFogFile());
    // Exactly one warning is expected, so the two ids tried before must not have caused any.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Far_Out")));
    EXPECT_TRUE(map.HasLocation("FAR_OUT"));
}

TEST_F(WorldMapFog, WithoutAPictureOrAMiniMapNothingIsRevealed)
{
    Game::World()->SetWorldMapID("_North");
    RunFrames(1);
    EXPECT_TRUE(Game::World()->map().AddLocation("Ridge_Camp"));
    RunFrames(2);
    EXPECT_FALSE(exists(SaveLoad::SaveGameLogic::WorkingDirectory() / "WorldMap_North.fog"));
    // Now the picture exists but still no mini-map of that name, so the second half covers the
    // other missing piece. It uses a new id because the first is already learnt.
    WriteContent("UI/Minimap/WorldMap_North.png", engine::Picture::Filled(4, 4, {}).EncodePng());
    EXPECT_TRUE(Game::World()->map().AddLocation("Ridge_Camp_2"));
    RunFrames(2);
    EXPECT_FALSE(exists(SaveLoad::SaveGameLogic::WorkingDirectory() / "WorldMap_North.fog"));
}

TEST_F(WorldMapFog, DebugOpenLearnsEveryPlaceOfEveryMiniMap)
{
    WriteContent("Entities/MiniMap/Islands.asset.json",
                 R"({"class": "MiniMapProto", "worldSize": [8, 8], "places": [{"id": "Reef"}]})");
    WorldMap& map = Game::World()->map();
    map.DebugOpen();
    // The game's own mini-maps are read as well.
    EXPECT_THAT(map.Locations(), testing::IsSupersetOf({"reef", "ridge_camp", "far_out"}));
    TakeWarnings();
}

} // namespace Zelk::test

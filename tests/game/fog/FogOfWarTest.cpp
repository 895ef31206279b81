/*
 * Checks how discs of sight are cut into the fog grid, where 255 is hidden and 0 is seen, and how
 * that grid is kept in files. The disc tests start from a hidden grid and look at which cells
 * turned to 0. The file tests save through SaveGameLogic and read through Game::LoadFogOfWar,
 * which answers with a hidden grid when the file is missing, short or refused by name.
 */
#include "engine/core/Files.h"
#include "game/Game.h"
#include "game/fog/FogOfWarDisc.h"
#include "game/save/SaveGameLogic.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

Game::FogArray HiddenFog()
{
    Game::FogArray fog;
    Game::FogOfWarClear(fog);
    return fog;
}

std::vector<std::pair<int, int>> SeenCells(const Game::FogArray& fog)
{
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < static_cast<int>(fog.size()); ++i) {
        if (fog[i] == 0)
            seen.emplace_back(i / Game::FogOfWarMapX, i % Game::FogOfWarMapX);
    }
    return seen;
}

} // namespace

TEST(FogOfWar, ScalesWalkGridCellsOntoItsGrid)
{
    // The columns are cell, cells, expected and fogCells. The expected value is cell * fogCells /
    // cells rounded down, so cell 6 of 7 gives 384 / 7 = 54.
    const int cases[][4] = {
        {127, 128, 63, 64}, {50, 100, 32, 64}, {25, 50, 32, 64}, {0, 7, 0, 64}, {6, 7, 54, 64},
    };
    for (const auto& [cell, cells, expected, fogCells] : cases)
        EXPECT_EQ(FogCellOf(cell, cells, fogCells), expected) << cell << " of " << cells;
}

TEST(FogOfWar, RevealsADiscClippedAtTheEdges)
{
    Game::FogArray corner = HiddenFog();
    EXPECT_TRUE(RevealFogDisc(corner, 0, 0, 6));
    // Rows 0 to 6 reach 6, 5, 5, 5, 4, 3 and 0 columns from the corner.
    const int reach[] = {6, 5, 5, 5, 4, 3, 0};
    // A reach of n columns covers n + 1 cells here: 7 + 6 + 6 + 6 + 5 + 4 + 1 = 35.
    EXPECT_EQ(SeenCells(corner).size(), 35u);
    for (const auto& [row, column] : SeenCells(corner)) {
        ASSERT_LE(row, 6);
        EXPECT_LE(column, reach[row]) << row << ", " << column;
    }
    EXPECT_EQ(corner[Game::FogOfWarMapX - 1], 255) << "nothing wraps to the far side";
    EXPECT_EQ(corner[3 * Game::FogOfWarMapX + 5], 0);
    EXPECT_EQ(corner[3 * Game::FogOfWarMapX + 6], 255) << "row 3 reaches truncate(sqrt(27)) = 5 columns";

    Game::FogArray middle = HiddenFog();
    RevealFogDisc(middle, 30, 30, 6);
    EXPECT_EQ(SeenCells(middle).size(), 113u);
    EXPECT_FALSE(RevealFogDisc(middle, 30, 30, 6)) << "all of it is seen already";

    Game::FogArray single = HiddenFog();
    RevealFogDisc(single, 63, 63, 0);
    EXPECT_THAT(SeenCells(single), testing::ElementsAre(std::pair(63, 63)));
}

TEST(FogOfWar, StaysInsideTheGridForCellsOutsideIt)
{
    // Row 70 with radius 6 reaches back to row 64, one past the last, and row -7 reaches forward
    // to -1. The huge values would overflow an int if row and radius were simply added.
    const int farOut[][3] = {{70, 10, 6},         {10, 200, 6}, {-100000, -100000, 6}, {2147483647, 5, 2147483647},
                             {5, 5, -2147483647}, {-7, 0, 6}};
    for (const auto& [row, column, radius] : farOut) {
        Game::FogArray fog = HiddenFog();
        EXPECT_FALSE(RevealFogDisc(fog, row, column, radius)) << row << ", " << column << ", " << radius;
        EXPECT_EQ(fog, HiddenFog());
    }
    Game::FogArray justOutside = HiddenFog();
    EXPECT_TRUE(RevealFogDisc(justOutside, -1, 10, 6));
    EXPECT_EQ(justOutside[10], 0);
}

class FogOfWarFiles : public GameTest {};

TEST_F(FogOfWarFiles, AreReadBackByteForByteAndHiddenWhenMissingOrShort)
{
    Game::FogArray fog;
    for (std::size_t i = 0; i < fog.size(); ++i)
        fog[i] = i % 3 == 0 ? 0 : 255;
    SaveLoad::SaveGameLogic::SaveFogOfWar("Camp", fog);
    EXPECT_EQ(engine::Files::Read(SaveLoad::SaveGameLogic::WorkingDirectory() / "Camp.fog").size(), 4096u);
    EXPECT_EQ(Game::LoadFogOfWar("Camp"), fog);

    EXPECT_EQ(Game::LoadFogOfWar("Elsewhere"), HiddenFog());
    // The 100 zero bytes would read as seen cells, so a hidden grid shows that a short file is
    // dropped whole.
    engine::Files::Write(SaveLoad::SaveGameLogic::WorkingDirectory() / "Short.fog", std::string(100, '\0'));
    EXPECT_EQ(Game::LoadFogOfWar("Short"), HiddenFog());
}

TEST_F(FogOfWarFiles, RefuseLevelNamesThatAreNoPlainFileName)
{
    engine::Files::Write(DataFolder() / "outside.fog", std::string(4096, '\0'));
    for (const std::string_view name : {"../outside", "a/b", "save", "PLAYER", "", ".."}) {
        EXPECT_EQ(Game::LoadFogOfWar(name), HiddenFog()) << name;
        EXPECT_ANY_THROW(SaveLoad::SaveGameLogic::SaveFogOfWar(name, HiddenFog())) << name;
    }
    // One error per name, although each name is both loaded and saved.
    EXPECT_EQ(TakeErrors().size(), 6u);
}

} // namespace Zelk::test

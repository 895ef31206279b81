#include "engine/core/Scalar.h"
#include "game/Game.h"
#include "game/fog/FogOfWarDisc.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cmath>

namespace Zelk {

namespace {

constexpr std::uint8_t Seen = 0;

/// The size of the current level's walk grid, in cells; none without a grid.
Vector2Int WalkGridSize()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    return grid ? Vector2Int(grid->Width(), grid->Height()) : Vector2Int(0, 0);
}

} // namespace

int FogCellOf(int gridCell, int gridCells, int fogCells)
{
    const float scaled = static_cast<float>(gridCell) / static_cast<float>(gridCells) * static_cast<float>(fogCells);
    return engine::ToInt(scaled);
}

bool RevealFogDisc(Game::FogArray& fog, int row, int column, int radius)
{
    constexpr int last = Game::FogOfWarMapX - 1;
    // A disc this wide covers the grid, and nothing overflows below it; a cell further out than the radius reveals
    // nothing either way.
    radius = engine::Clamp(radius, -1, 2 * Game::FogOfWarMapX);
    row = engine::Clamp(row, -radius - 1, Game::FogOfWarMapY + radius);
    column = engine::Clamp(column, -radius - 1, Game::FogOfWarMapX + radius);
    // These bounds keep every row and column that is touched inside the grid, even for a cell outside it.
    const int up = std::min(radius, row);
    const int down = std::min(radius, Game::FogOfWarMapY - 1 - row);
    bool changed = false;
    if (down < -up)
        return false;
    for (int i = -up; i <= down; ++i) {
        const int half = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - i * i)));
        const int left = std::min(half, column);
        const int right = std::min(half, last - column);
        std::uint8_t* const cells = fog.data() + static_cast<std::ptrdiff_t>(row + i) * Game::FogOfWarMapX;
        for (int x = column - left; x <= column + right; ++x) {
            if (cells[x] != Seen) {
                cells[x] = Seen;
                changed = true;
            }
        }
    }
    return changed;
}

void Game::FogOfWarStep(int cellX, int cellY, int radius, FogArray* fow)
{
    const Ref<Game>& game = World();
    if (!fow && !game)
        return;
    FogArray& fog = fow ? *fow : game->FogOfWar();
    const Vector2Int grid = WalkGridSize();
    if (grid.x <= 0 || grid.y <= 0)
        return;
    const int row = FogCellOf(cellY, grid.y, FogOfWarMapY);
    const int column = FogCellOf(cellX, grid.x, FogOfWarMapX);
    if (RevealFogDisc(fog, row, column, radius) && game)
        game->OnFoWChanged.Raise();
}

} // namespace Zelk

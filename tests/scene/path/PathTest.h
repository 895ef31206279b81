/*
 * Lets path tests draw a grid as text and read the answers as text. Grid turns the drawing into an
 * enabled Pathfinder in the scene, At turns a cell into the world position that the searches take,
 * and Path runs a search between two cells and hands back its steps. Cells and Cell write steps
 * and single nodes as short strings, so that a failed comparison shows the whole path.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "scene/path/Pathfinder.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

/// A grid drawn as rows of text, row 0 first: '.' open ground, '#' blocked, 'd' a closed door, digits occupied by
/// that path id.
class PathTest : public GameTest {
protected:
    // A '7' in a drawing is the walker itself and does not stand in its own way; other digits do.
    static constexpr int Walker = 7;

    // The first row gives the width, so there must be at least one row and none may be shorter
    // than the first. Each call makes a new grid.
    Pathfinder& Grid(const std::vector<std::string>& rows)
    {
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        std::vector<Node> cells(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Cells are stored column by column: with two rows, (1, 0) is at 2 and (1, 1) at
                // 3.
                Node& cell = cells[static_cast<std::size_t>(y + x * height)];
                const char mark = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                cell.walkable = mark != '#';
                cell.lockable = mark == 'd';
                if (mark >= '1' && mark <= '9')
                    cell.busyId = mark - '0';
            }
        }
        const Ref<Pathfinder> grid = engine::Scene::Create("Grid")->AddComponent<Pathfinder>();
        grid->SetGrid(width, height, std::move(cells));
        // Enabling clears who stands where; the picture sets it again.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const char mark = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (mark >= '1' && mark <= '9')
                    grid->FindNodeByCell(x, y)->busyId = mark - '0';
            }
        }
        return *grid;
    }

    // The centre of a cell, on the ground: cells are 2 wide, so (2, 1) gives (5, 0, 3). The cell
    // need not be on the grid.
    static Vector3 At(int x, int y)
    {
        const Vector2 centre = Pathfinder::GetPostionByCell(x, y);
        return {centre.x, 0, centre.y};
    }

    /// "(1,0) (2,1)d": each step, and whether it was entered diagonally.
    static std::string Cells(const std::vector<Node>& path)
    {
        std::string text;
        for (const Node& step : path)
            text += fmt::format("{}({},{}){}", text.empty() ? "" : " ", step.x, step.y, step.diagonal ? "d" : "");
        return text;
    }

    static std::string Cell(const Node* node) { return node ? fmt::format("({},{})", node->x, node->y) : "none"; }

    std::vector<Node> Path(Pathfinder& grid, PathCell from, PathCell to, bool bypass = true, bool mapCost = false)
    {
        std::vector<Node> path;
        bool called = false;
        // The callback has to run before FindPath returns, since it writes to locals of this
        // method; the check after the call would show if it did not.
        grid.FindPath(
            Walker, At(from.X, from.Y), At(to.X, to.Y),
            [&](const std::vector<Node>& found) {
                path = found;
                called = true;
            },
            true, bypass, mapCost);
        EXPECT_TRUE(called);
        return path;
    }
};

} // namespace Zelk::test

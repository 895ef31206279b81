/*
 * Files each rectangle's number in all the cells it touches, clamping coordinates to the grid so
 * that each one finds a cell.
 */
#include "engine/ui/drawing/PieceGrid.h"

#include <cmath>

namespace engine {

void PieceGrid::Clear()
{
    for (std::vector<std::uint32_t>& cell : _cells)
        cell.clear();
}

void PieceGrid::Add(std::uint32_t number, const Rect& bounds)
{
    const Span columns = SpanOf(bounds.x, bounds.XMax());
    const Span rows = SpanOf(bounds.y, bounds.YMax());
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column)
            _cells[row * Side + column].push_back(number);
    }
}

int PieceGrid::CellOf(float coordinate)
{
    const float cell = std::floor(coordinate / CellSide);
    // Also what is not a number goes to an edge.
    if (!(cell > 0))
        return 0;
    // Compared before the cast, as a huge float does not fit an int. 300 falls in cell 2, and 1920
    // or more in cell 15.
    return cell < Side - 1 ? static_cast<int>(cell) : Side - 1;
}

} // namespace engine

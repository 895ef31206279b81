#pragma once

#include <cstdlib>
#include <utility>

namespace Zelk {

/// Visits the cells of the straight line from (x0, y0) to (x1, y1) in integer steps, both ends included, until
/// `visit` answers false. Answers whether the walk reached (x1, y1).
template<class Visit>
bool WalkGridLine(int x0, int y0, int x1, int y1, Visit&& visit)
{
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx > dy ? dx / 2 : -dy / 2;
    int x = x0;
    int y = y0;
    while (true) {
        if (!visit(x, y))
            return false;
        if (x == x1 && y == y1)
            return true;
        const int before = error;
        if (before > -dx) {
            error -= dy;
            x += stepX;
        }
        if (before < dy) {
            error += dx;
            y += stepY;
        }
    }
}

/// Sight and fire lines are walked from the end with the larger column, so that a line and its reverse cross the same
/// cells; on equal columns from the first end.
template<class Visit>
bool WalkGridLineFromLargerX(int x0, int y0, int x1, int y1, Visit&& visit)
{
    if (x1 > x0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    return WalkGridLine(x0, y0, x1, y1, std::forward<Visit>(visit));
}

} // namespace Zelk

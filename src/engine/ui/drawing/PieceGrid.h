#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// Remembers which numbered rectangles lie where, so that a search for those under another looks at its neighbours
/// only. Rectangles beyond the grid's reach share its edge cells, so an answer is never lost, only slower.
class PieceGrid {
public:
    /// Keeps the memory.
    void Clear();
    void Add(std::uint32_t number, const Rect& bounds);

    /// Calls `visit` with the number of every rectangle that may overlap `bounds`, some of them more than once.
    template<class Visit>
    void ForEachNear(const Rect& bounds, Visit&& visit) const
    {
        const Span columns = SpanOf(bounds.x, bounds.XMax());
        const Span rows = SpanOf(bounds.y, bounds.YMax());
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int column = columns.first; column <= columns.last; ++column) {
                for (const std::uint32_t number : _cells[row * Side + column])
                    visit(number);
            }
        }
    }

private:
    static constexpr int Side = 16;
    static constexpr float CellSide = 128;

    struct Span {
        int first = 0;
        int last = Side - 1;
    };

    static int CellOf(float coordinate);
    static Span SpanOf(float low, float high) { return {CellOf(low), CellOf(high)}; }

    std::array<std::vector<std::uint32_t>, std::size_t{Side} * Side> _cells;
};

} // namespace engine

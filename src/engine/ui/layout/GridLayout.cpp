/*
 * Lays members out in equal cells, row by row. The column count can depend on the width of the
 * rectangle, and the number of rows depends on the columns, so a height is only right once the
 * width is settled.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Describe(Type<GridLayout>& type)
{
    type.Extends<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns);
}

LayoutSize GridLayout::Measure(RectAxis axis)
{
    const int count = static_cast<int>(Members().size());
    const auto length = [&](int cells) { return Span(axis, cells, _cellSize[axis]) + GetPadding().Total()[axis]; };
    // With a free column count it can shrink to one column, and would like all members in one row.
    if (axis == Horizontal && _columns <= 0)
        return {length(1), length(count)};
    const float needed = length(axis == Horizontal ? _columns : UsedCells(Vertical, count));
    return {needed, needed};
}

void GridLayout::Arrange(RectAxis axis)
{
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnCount();
    const float cell = CellLength(axis);
    // Only the cells in use are aligned, so two members in a grid of four columns are centered as
    // a pair.
    const float first = AlignedStart(axis, Span(axis, UsedCells(axis, count), cell));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, member 5 goes to column 2 of row 1, both counted from 0.
        const int place = axis == Horizontal ? i % columns : i / columns;
        Put(*members[i], axis, first + static_cast<float>(place) * (cell + _spacing[axis]), cell);
    }
}

int GridLayout::ColumnCount() const
{
    // Keeps a rounding error from costing the last column of an exact fit.
    constexpr float Slack = 0.01f;
    if (_columns > 0)
        return _columns;
    // Room for 320 with cells of 100 and spacing of 10 gives 330.01 / 110, so 3 columns. The last
    // column needs no spacing after it, hence the one added to the room.
    return std::max(1, FloorToInt(Divide(Room(Horizontal) + _spacing.x + Slack, _cellSize.x + _spacing.x)));
}

float GridLayout::CellLength(RectAxis axis) const
{
    if (axis == Vertical || _cellSize.x > 0)
        return _cellSize[axis];
    // Shares the room: 330 / 3 - 10 makes cells of 100.
    return (Room(Horizontal) + _spacing.x) / static_cast<float>(ColumnCount()) - _spacing.x;
}

float GridLayout::Span(RectAxis axis, int cells, float cellLength) const
{
    // Three cells of 100 with spacing of 10 span 320. No cells span 0, not minus one spacing.
    return cells > 0 ? static_cast<float>(cells) * (cellLength + _spacing[axis]) - _spacing[axis] : 0;
}

int GridLayout::UsedCells(RectAxis axis, int memberCount) const
{
    const int columns = ColumnCount();
    return axis == Horizontal ? std::min(columns, memberCount) : CeilToInt(static_cast<double>(memberCount) / columns);
}

} // namespace engine

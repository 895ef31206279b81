#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts children into equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(ChildAlignment::TopLeft) {}

    static void Describe(Type<GridLayout>& type);

    /// With a width of 0 the columns share the room.
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutField(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutField(_spacing, spacing); }
    /// With 0 there are as many as fit.
    void SetColumns(int columns) { SetLayoutField(_columns, columns); }

    LayoutSize Measure(RectAxis axis) override;
    void Arrange(RectAxis axis) override;

private:
    int ColumnCount() const;
    float CellLength(RectAxis axis) const;
    float Span(RectAxis axis, int cells, float cellLength) const;
    /// How many columns or rows hold something.
    int UsedCells(RectAxis axis, int memberCount) const;

    Vector2 _cellSize{100};
    Vector2 _spacing;
    int _columns = 0;
};

} // namespace engine

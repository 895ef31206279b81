#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Lines children up. Each gets its minimum, then its preferred size as far as the room goes, then its flexible share
/// of what is left.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutField(_spacing, spacing); }

    LayoutSize Measure(RectAxis axis) override;
    void Arrange(RectAxis axis) override;

protected:
    LineLayout(RectAxis direction, ChildAlignment alignment, bool stretch)
        : LayoutGroup(alignment), _direction(direction), _stretch(stretch)
    {}

private:
    using MemberList = std::vector<RectTransform*>;

    LayoutSize Request(RectTransform& member) const;
    LayoutSize TotalRequest(const MemberList& members) const;
    void ArrangeAlong(const MemberList& members) const;
    void ArrangeAcross(const MemberList& members, RectAxis axis) const;

    RectAxis _direction;
    bool _stretch;
    float _spacing = 0;
    bool _expand = false;
    bool _reverse = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Horizontal, ChildAlignment::Left, false) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Vertical, ChildAlignment::TopLeft, true) {}
};

} // namespace engine

/*
 * Lays children out in a line along one axis and fits each to the room across it. Measure reports
 * what the line asks for; Arrange then divides the real room. Along the line both work from
 * TotalRequest, so a child's minimum, preferred size and share mean the same in either pass.
 * Across the line, children are sized one by one and the largest request counts.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void LineLayout::Describe(Type<LineLayout>& type)
{
    type.Extends<LayoutGroup>()
        .Field("spacing", &LineLayout::_spacing)
        .Field("stretch", &LineLayout::_stretch)
        .Field("expand", &LineLayout::_expand)
        .Field("reverse", &LineLayout::_reverse);
}

LayoutSize LineLayout::Measure(RectAxis axis)
{
    const MemberList members = Members();
    LayoutSize total{0, 0, 0};
    if (axis == _direction) {
        total = TotalRequest(members);
    } else {
        for (RectTransform* const member : members) {
            const LayoutSize size = Layout::Measure(*member, axis);
            total.min = std::max(total.min, size.min);
            total.preferred = std::max(total.preferred, size.preferred);
        }
    }
    const float padding = GetPadding().Total()[axis];
    return {total.min + padding, total.preferred + padding};
}

void LineLayout::Arrange(RectAxis axis)
{
    MemberList members = Members();
    // Only this local list is turned round; placing it from the start then puts the last child
    // first.
    if (_reverse)
        std::ranges::reverse(members);
    if (axis == _direction)
        ArrangeAlong(members);
    else
        ArrangeAcross(members, axis);
}

LayoutSize LineLayout::Request(RectTransform& member) const
{
    LayoutSize size = Layout::Measure(member, _direction);
    // A child with a share of its own keeps it; the others get one, so that spare room reaches
    // them too.
    if (_expand && size.flexible == 0)
        size.flexible = 1;
    return size;
}

LayoutSize LineLayout::TotalRequest(const MemberList& members) const
{
    // The empty case needs its own branch, as size() - 1 would wrap round to a huge number. Three
    // children with a spacing of 10 give 20.
    const float gaps = members.empty() ? 0 : _spacing * static_cast<float>(members.size() - 1);
    LayoutSize total{gaps, gaps, 0};
    for (RectTransform* const member : members) {
        const LayoutSize size = Request(*member);
        total.min += size.min;
        total.preferred += size.preferred;
        total.flexible += size.flexible;
    }
    return total;
}

void LineLayout::ArrangeAlong(const MemberList& members) const
{
    const LayoutSize total = TotalRequest(members);
    const float room = Room(_direction);
    // Either this fraction or the share below has an effect. With a minimum of 100, a preferred
    // 200 and two shares, a room of 150 grants 0.5 and leaves nothing to share, while 260 grants 1
    // and gives each share 30.
    const float granted = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    const float perShare = Divide(std::max(room - total.preferred, 0.0f), total.flexible);

    float start = AlignedStart(_direction, Lerp(total.min, total.preferred, granted) + perShare * total.flexible);
    for (RectTransform* const member : members) {
        const LayoutSize request = Request(*member);
        const float size = Lerp(request.min, request.preferred, granted) + perShare * request.flexible;
        Put(*member, _direction, start, size);
        start += size + _spacing;
    }
}

void LineLayout::ArrangeAcross(const MemberList& members, RectAxis axis) const
{
    const float room = std::max(Room(axis), 0.0f);
    for (RectTransform* const member : members) {
        float size = room;
        if (!_stretch) {
            const LayoutSize request = Layout::Measure(*member, axis);
            // With a minimum of 20 and a preferred 30, a room of 50 gives 30, and a room of 10
            // gives 20, which sticks out. A flexible child takes the 50.
            size = Clamp(room, request.min, request.flexible > 0 ? room : request.preferred);
        }
        Put(*member, axis, AlignedStart(axis, size), size);
    }
}

} // namespace engine

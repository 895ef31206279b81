/*
 * Gives layout groups their common steps: `Members` picks the children, `AlignedStart` finds where
 * a block of a given size begins, and `Put` places one child. Starts count from the left or the
 * top, and only `Put` turns them into the rectangle's coordinates.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/Type.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Extends<Component>().Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_alignment);
}

bool LayoutGroup::TakesPart(const SceneObject& child)
{
    // Looks at the child's own switch, so an inactive parent does not empty the group.
    if (!child.ActiveSelf() || child.IsDestroyed())
        return false;
    const LayoutElement* const element = FindEnabled<LayoutElement>(child);
    return !element || !element->IgnoresLayout();
}

void LayoutGroup::OnEnable()
{
    UIComponent::OnEnable();
    InvalidateLayout();
}

void LayoutGroup::OnDisable()
{
    InvalidateLayout();
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    const SceneObject& object = GetSceneObject();
    std::vector<RectTransform*> members;
    members.reserve(object.ChildCount());
    for (int i = 0; i < object.ChildCount(); ++i) {
        RectTransform* const rect = RectTransform::FindOn(object.Child(i));
        if (rect && TakesPart(object.Child(i)))
            members.push_back(rect);
    }
    return members;
}

float LayoutGroup::Room(RectAxis axis) const
{
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedStart(RectAxis axis, float size) const
{
    constexpr int PlacesInARow = 3;
    // The alignments form rows of three. `Right` is number 5, which gives 5 % 3 = 2 across, all of
    // the spare room, and 5 / 3 = 1 down, half of it.
    const int place = axis == Horizontal ? ToInt(_alignment) % PlacesInARow : ToInt(_alignment) / PlacesInARow;
    return (Room(axis) - size) * static_cast<float>(place) / 2;
}

void LayoutGroup::Put(RectTransform& member, RectAxis axis, float start, float size) const
{
    const Rect room = _padding.Inside(GetRectTransform().GetRect());
    // Heights count upwards, so a start of 10 and a size of 30 below a top edge at 200 put the
    // lower edge at 160.
    member.DriveSpan(axis, axis == Horizontal ? room.x + start : room.YMax() - start - size, size);
}

} // namespace engine

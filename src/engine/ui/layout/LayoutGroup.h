#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UIComponent.h"

#include <vector>

namespace engine {

NAMED_ENUM(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Places and sizes its object's children, and asks for the room that they need.
class LayoutGroup : public UIComponent, public ILayoutContent, public ILayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Whether a group would place this child.
    static bool TakesPart(const SceneObject& child);

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { SetLayoutField(_padding, padding); }
    void SetAlignment(ChildAlignment alignment) { SetLayoutField(_alignment, alignment); }

protected:
    explicit LayoutGroup(ChildAlignment alignment) : _alignment(alignment) {}

    void OnEnable() override;
    void OnDisable() override;

    std::vector<RectTransform*> Members() const;
    /// The room inside the padding.
    float Room(RectAxis axis) const;
    /// How far from the left or the top of the room something of this size begins.
    float AlignedStart(RectAxis axis, float size) const;
    /// `start` counts from the left or the top of the room.
    void Put(RectTransform& member, RectAxis axis, float start, float size) const;

private:
    Padding _padding;
    ChildAlignment _alignment;
};

} // namespace engine

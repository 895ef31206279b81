/*
 * Lays an element's own numbers over a measured size, and asks for a new layout when its say
 * begins, ends or changes. Taking part or not also moves the siblings, so those changes reach the
 * parent's layout as well.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Describe(Type<LayoutElement>& type)
{
    type.Extends<Component>()
        .Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("width", &LayoutElement::_width)
        .Field("height", &LayoutElement::_height)
        .Field("maxWidth", &LayoutElement::_maxWidth)
        .Field("maxHeight", &LayoutElement::_maxHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight);
}

void LayoutElement::SetIgnoresLayout(bool ignores)
{
    if (std::exchange(_ignoreLayout, ignores) != ignores)
        InvalidateWithParent();
}

// The order decides conflicts: the maximum caps the preferred size, and the minimum comes last and
// wins. With a maximum of 50 and a minimum of 60, a preferred 80 becomes 50 and then 60.
LayoutSize LayoutElement::Override(LayoutSize size, RectAxis axis) const
{
    const auto pick = [axis](float width, float height) { return axis == Horizontal ? width : height; };
    if (const float preferred = pick(_width, _height); preferred >= 0)
        size.preferred = preferred;
    if (const float max = pick(_maxWidth, _maxHeight); max >= 0)
        size.preferred = std::min(size.preferred, max);
    if (const float flexible = pick(_flexibleWidth, _flexibleHeight); flexible >= 0)
        size.flexible = flexible;

    const float min = pick(_minWidth, _minHeight);
    // Without a minimum of its own, the measured one gives way to the cap: a measured minimum of
    // 70 under a maximum of 50 becomes 50.
    size.min = min >= 0 ? min : std::min(size.min, size.preferred);
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void LayoutElement::OnEnable()
{
    UIComponent::OnEnable();
    InvalidateWithParent();
}

void LayoutElement::OnDisable()
{
    InvalidateWithParent();
}

// Without a parent, or with one that has no rectangle, only the object's own layout is renewed.
void LayoutElement::InvalidateWithParent() const
{
    InvalidateLayout();
    const SceneObject* const parent = GetSceneObject().Parent();
    if (const Ref<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr)
        Layout::InvalidateChildren(*rect);
}

} // namespace engine

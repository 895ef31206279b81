/*
 * Sizes a rectangle from its content or to an aspect ratio. `Fits` names the axes that a fitter
 * drives, and `Arrange` sets the size on those alone. Passing `std::nullopt` to `DriveSize` gives
 * an axis up again.
 */
#include "engine/ui/layout/Fitters.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Fitter::OnEnable()
{
    UIComponent::OnEnable();
    InvalidateLayout();
}

void Fitter::OnDisable()
{
    // If the component is itself still enabled, the driven sizes are kept.
    if (Enabled())
        return;
    for (const RectAxis axis : RectAxes) {
        if (Fits(axis))
            GetRectTransform().DriveSize(axis, std::nullopt);
    }
    InvalidateLayout();
}

void SizeFitter::Describe(Type<SizeFitter>& type)
{
    type.Extends<Component>().Field("width", &SizeFitter::_width).Field("height", &SizeFitter::_height);
}

void SizeFitter::SetFits(RectAxis axis, bool fits)
{
    // Must run before the field changes, since `Fits` reads that field.
    if (Fits(axis) && !fits)
        GetRectTransform().DriveSize(axis, std::nullopt);
    SetLayoutField(axis == Horizontal ? _width : _height, fits);
}

void SizeFitter::Arrange(RectAxis axis)
{
    if (Fits(axis))
        GetRectTransform().DriveSize(axis, Layout::Measure(GetRectTransform(), axis).preferred);
}

void AspectFitter::Describe(Type<AspectFitter>& type)
{
    type.Extends<Component>().Field("mode", &AspectFitter::_mode).Field("ratio", &AspectFitter::_ratio);
}

bool AspectFitter::Fits(RectAxis axis) const
{
    // `HeightFromWidth` drives only the height and `WidthFromHeight` only the width. The two
    // parent modes drive both.
    return _mode != (axis == Horizontal ? Mode::HeightFromWidth : Mode::WidthFromHeight);
}

void AspectFitter::Arrange(RectAxis axis)
{
    if (Fits(axis))
        GetRectTransform().DriveSize(axis, FittedSize()[axis]);
}

LayoutSize AspectFitter::Measure(RectAxis axis)
{
    const bool followsOtherSide = _mode == Mode::HeightFromWidth || _mode == Mode::WidthFromHeight;
    // In the parent modes it asks for nothing, since its size is taken from the parent.
    return followsOtherSide && Fits(axis) ? LayoutSize{FittedSize()[axis]} : LayoutSize{};
}

// Layout does not follow the parent's size, nor a height, into a width.
void AspectFitter::LateUpdate()
{
    // Settles pending layout first, so that the comparison does not see outdated sizes.
    Layout::Flush();
    if (FittedSize() != GetRectTransform().Size())
        InvalidateLayout();
}

Vector2 AspectFitter::FittedSize() const
{
    RectTransform& rect = GetRectTransform();
    if (_mode == Mode::HeightFromWidth)
        return {rect.Width(), Divide(rect.Width(), _ratio)};
    if (_mode == Mode::WidthFromHeight)
        return {rect.Height() * _ratio, rect.Height()};

    const Vector2 room = rect.ParentRect() ? rect.ParentRect()->Size() : Vector2();
    const float fullHeightWidth = room.y * _ratio;
    // In a parent of 200 by 100 with a ratio of 1, `FitInParent` gives 100 by 100 and
    // `CoverParent` 200 by 200. Without a parent rectangle the result is zero.
    const float width =
        _mode == Mode::FitInParent ? std::min(room.x, fullHeightWidth) : std::max(room.x, fullHeightWidth);
    return {width, Divide(width, _ratio)};
}

} // namespace engine

/*
 * Tests points against a padded rectangle or the ellipse inscribed in it, and traces the same
 * shape as an outline. Both start from Area, so hits and outline share their bounds. While enabled
 * it watches its transform, and moves or resizes invalidate the picture.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Mask::Describe(Type<Mask>& type)
{
    type.Extends<Component>().Field("shape", &Mask::_shape).Field("padding", &Mask::_padding);
}

bool Mask::Contains(Vector2 point) const
{
    const Rect area = Area();
    if (!area.Contains(point))
        return false;
    // Dividing by half the size turns the ellipse into a unit circle. In a 100 by 50 area, the
    // corner at (50, 25) from the center becomes (1, 1), whose square 2 is outside.
    return _shape == Shape::Rectangle || SqrMagnitude((point - area.Center()) * 2.0f / area.Size()) <= 1;
}

void Mask::TraceOutline(std::vector<Vector2>& corners) const
{
    constexpr int EllipseCorners = 48;
    const Rect area = Area();
    if (_shape == Shape::Rectangle) {
        corners.insert(corners.end(), {area.Min(), {area.XMax(), area.y}, area.Max(), {area.x, area.YMax()}});
        return;
    }
    // Runs counterclockwise from the right, as the rectangle's corners do from the lower left.
    for (int i = 0; i < EllipseCorners; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / EllipseCorners;
        corners.push_back(area.Center() + Vector2(std::cos(angle), std::sin(angle)) * area.Size() / 2.0f);
    }
}

void Mask::OnEnable()
{
    UIComponent::OnEnable();
    GetTransform().Watch(*this);
}

void Mask::OnDisable()
{
    UIComponent::OnDisable();
    GetTransform().Unwatch(*this);
}

Rect Mask::Area() const
{
    const Rect area = _padding.Inside(GetRectTransform().GetRect());
    // Padding wider than the rectangle leaves an empty area, not a negative one.
    return {area.x, area.y, std::max(area.width, 0.0f), std::max(area.height, 0.0f)};
}

} // namespace engine

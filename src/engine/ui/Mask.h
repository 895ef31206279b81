#pragma once

#include "engine/ui/Padding.h"
#include "engine/ui/UIComponent.h"

#include <vector>

namespace engine {

/// What lies below its object shows, and takes hits, only inside its rectangle or the ellipse in it.
class Mask final : public UIComponent {
public:
    NESTED_NAMED_ENUM(Shape, Rectangle, Ellipse);

    static void Describe(Type<Mask>& type);

    /// In the object's own space.
    bool Contains(Vector2 point) const;
    /// Appends the corners of its convex outline, in the object's own space.
    void TraceOutline(std::vector<Vector2>& corners) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { InvalidatePicture(); }
    void OnRectChanged() override { InvalidatePicture(); }

    Rect Area() const;

    Shape _shape = Shape::Rectangle;
    Padding _padding;
};

} // namespace engine

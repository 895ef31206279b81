#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/TypeFwd.h"

#include <array>

namespace engine {

/// It also indexes a `Vector2`.
enum RectAxis { Horizontal, Vertical };

inline constexpr std::array RectAxes{Horizontal, Vertical};

/// Room along the four edges of a rectangle. Authored as one number, [sides, ends] or [left, top, right, bottom].
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& outer) const
    {
        return Rect::FromMinMax(outer.Min() + Vector2(left, bottom), outer.Max() - Vector2(right, top));
    }

    void Read(const FieldReader& reader);
    bool operator==(const Padding&) const = default;
};

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

namespace Zelk::UI::Utils {

class RectTransformHelper {
public:
    /// The size times the world scale, centred on the world position.
    static engine::Rect CalculateWorldRect(engine::RectTransform& rectTransform);
    /// The two rectangles overlap in the world; touching edges do not count.
    static bool IsOverlapInWorld(engine::RectTransform& first, engine::RectTransform& second);
};

} // namespace Zelk::UI::Utils

#pragma once

namespace engine {
class RectTransform;
}

namespace Zelk::UI::Utils {

class RectTransformHelper {
public:
    /// The two rectangles overlap in the world; touching edges do not count.
    static bool IsOverlapInWorld(engine::RectTransform& first, engine::RectTransform& second);
};

} // namespace Zelk::UI::Utils

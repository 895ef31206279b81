/*
 * Builds axis-aligned world rectangles for UI elements and tests them for overlap; rotation is not
 * taken into account.
 */
#include "hud/uikit/RectTransformHelper.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Zelk::UI::Utils {

engine::Rect RectTransformHelper::CalculateWorldRect(engine::RectTransform& rectTransform)
{
    const Vector2 size = rectTransform.SizeDelta();
    const Vector3 scale = rectTransform.GetTransform().WorldScale();
    const Vector3 center = rectTransform.GetTransform().Position();
    // Size (100, 40) at scale 0.5 and position (10, 10) gives a 50 by 20 rectangle starting at
    // (-15, 0).
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

bool RectTransformHelper::IsOverlapInWorld(engine::RectTransform& first, engine::RectTransform& second)
{
    return CalculateWorldRect(first).Overlaps(CalculateWorldRect(second));
}

} // namespace Zelk::UI::Utils

#include "hud/uikit/RectTransformHelper.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI::Utils {

bool RectTransformHelper::IsOverlapInWorld(engine::RectTransform&, engine::RectTransform&)
{
    NotBuiltYet("RectTransformHelper::IsOverlapInWorld");
    // Until it can tell, everything counts as in view, so that nothing is hidden.
    return true;
}

} // namespace Zelk::UI::Utils

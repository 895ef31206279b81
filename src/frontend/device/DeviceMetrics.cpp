/*
 * Tells phones from tablets by the screen's diagonal in inches, and keeps the answer until Reset.
 */
#include "frontend/device/DeviceMetrics.h"

#include "engine/core/Screen.h"

#include <cmath>

namespace Zelk {

using engine::Screen;

bool DeviceMetrics::IsDevicePhone()
{
    if (!_isCached) {
        const int squaredDiagonal = Screen::Width() * Screen::Width() + Screen::Height() * Screen::Height();
        const float diagonal = std::sqrt(static_cast<float>(squaredDiagonal));
        // 1920 by 1080 at 400 dpi is about 5.5 inches, a phone; a dpi of zero or less gives false.
        _isPhone = Screen::Dpi() > 0 && diagonal / Screen::Dpi() < TABLET_SIZE_INCHES;
        _isCached = true;
    }
    return _isPhone;
}

void DeviceMetrics::Reset()
{
    _isCached = false;
}

} // namespace Zelk

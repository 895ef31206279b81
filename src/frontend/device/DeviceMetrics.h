#pragma once

namespace Zelk {

/// Chooses between the phone and the tablet layouts.
class DeviceMetrics {
public:
    static constexpr float TABLET_SIZE_INCHES = 7.0f;

    /// The first answer holds for good, whatever happens to the screen.
    static bool IsDevicePhone();

    static void Reset();

private:
    static inline bool _isPhone = false;
    static inline bool _isCached = false;
};

} // namespace Zelk

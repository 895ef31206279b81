/*
 * Checks that the phone verdict follows the screen's diagonal in inches and holds until Reset.
 */
#include "frontend/device/DeviceMetrics.h"

#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using engine::Screen;

using DeviceMetricsTest = engine::test::EngineTest;

TEST_F(DeviceMetricsTest, APhoneIsUnderSevenInchesAndStaysOne)
{
    Screen::SetSize(560, 420);
    // The diagonal is 700 pixels: exactly 7 inches at 100 dpi, about 6.93 at 101. A dpi of 0 gives
    // no phone.
    for (const auto& [dpi, isPhone] : {std::pair{0.0f, false}, {100.0f, false}, {101.0f, true}}) {
        DeviceMetrics::Reset();
        Screen::SetDpi(dpi);
        EXPECT_EQ(DeviceMetrics::IsDevicePhone(), isPhone) << dpi;
    }

    // Now about 49.5 inches, yet the stored verdict stands.
    Screen::SetSize(4000, 3000);
    EXPECT_TRUE(DeviceMetrics::IsDevicePhone());
    DeviceMetrics::Reset();
}

} // namespace
} // namespace Zelk

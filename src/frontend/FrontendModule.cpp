#include "frontend/FrontendModule.h"

#include "engine/core/Type.h"
#include "frontend/device/DeviceMetrics.h"
#include "frontend/gamepad/GamepadLayout.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/settings/BlurImageEffectEx.h"
#include "frontend/video/IntroMovie.h"
#include "frontend/video/VideoPlayerSettings.h"

namespace Zelk {

void RegisterFrontendClasses()
{
    engine::Types::Register<MainMenu, IntroMovie, GamepadLayout>();
    // The blur behind modal screens.
    engine::Types::Register<Render::BlurImageEffectEx, Render::BlurImageEffectHolder>();
}

void ResetFrontend()
{
    DeviceMetrics::Reset();
    VideoPlayerSettings::Reset();
}

} // namespace Zelk

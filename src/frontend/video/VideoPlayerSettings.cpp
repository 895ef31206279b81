/*
 * Works out on first use whether films are played, and keeps the answer in static fields until
 * Reset.
 */
#include "frontend/video/VideoPlayerSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Preferences.h"

#include <algorithm>
#include <string_view>

namespace Zelk {

namespace {

constexpr std::string_view VideoClipKey = "Setting_VideoClip";
constexpr std::string_view NoVideoOption = "-novideo";

} // namespace

bool VideoPlayerSettings::VideoEnable()
{
    Init();
    return _videoEnable;
}

void VideoPlayerSettings::SetVideoEnable(bool enable)
{
    // Init has to run first: otherwise the next call of VideoEnable would run it and could
    // overwrite `enable` with the stored choice.
    Init();
    _videoEnable = enable;
}

void VideoPlayerSettings::Reset()
{
    // Init leaves this value alone when no choice is stored, so the default has to be restored
    // here.
    _videoEnable = true;
    _init = false;
}

void VideoPlayerSettings::Init()
{
    if (_init)
        return;
    _init = true;
    if (engine::Preferences::HasKey(VideoClipKey))
        _videoEnable = engine::Preferences::GetInt(VideoClipKey) == 1;
    if (std::ranges::find(engine::Application::Arguments(), NoVideoOption) != engine::Application::Arguments().end())
        _videoEnable = false;
}

} // namespace Zelk

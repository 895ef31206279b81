#include "frontend/video/VideoPlayerCommon.h"

#include "engine/core/Type.h"
#include "engine/video/VideoPlayer.h"

namespace Zelk {

void VideoPlayerCommon::Describe(engine::Type<VideoPlayerCommon>& type)
{
    type.Field("_videoPlayer", &VideoPlayerCommon::_videoPlayer)
        .Operation("OnPlayerStop", &VideoPlayerCommon::OnPlayerStop);
}

void VideoPlayerCommon::OnPlayerStop()
{
    if (onPlayerStop.Empty())
        return;
    const Ref<engine::VideoPlayer> player = _videoPlayer ? _videoPlayer : GetComponent<engine::VideoPlayer>();
    if (player)
        onPlayerStop.Raise(*player);
}

} // namespace Zelk

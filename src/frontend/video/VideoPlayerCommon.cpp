/*
 * Looks up the film's player for each request and passes on the sound track or the news of an
 * early stop; without a player, neither has an effect. The skip control waits in a routine of its
 * own.
 */
#include "frontend/video/VideoPlayerCommon.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/text/Localization.h"
#include "frontend/video/FilmParts.h"
#include "frontend/video/Subtitles.h"

namespace Zelk {

void VideoPlayerCommon::Describe(engine::Type<VideoPlayerCommon>& type)
{
    type.Field("_videoPlayer", &VideoPlayerCommon::_videoPlayer)
        .Operation("OnPlayerStop", &VideoPlayerCommon::OnPlayerStop);
}

Ref<VideoPlayerCommon> VideoPlayerCommon::Of(engine::Component& film)
{
    // Film components on one object get the same instance, so those that listen to `onPlayerStop`
    // and those that raise it share one event.
    if (Ref<VideoPlayerCommon> common = film.GetComponent<VideoPlayerCommon>())
        return common;
    return film.GetSceneObject().AddComponent<VideoPlayerCommon>();
}

Ref<engine::VideoPlayer> VideoPlayerCommon::Player() const
{
    return _videoPlayer ? _videoPlayer : GetComponent<engine::VideoPlayer>();
}

void VideoPlayerCommon::ChooseAudioTrack(const std::vector<std::string>& tracks)
{
    // The qualified name is needed: inside this class the plain one finds the member, which takes
    // no language.
    if (const Ref<engine::VideoPlayer> player = Player())
        player->SetAudioTrack(Zelk::ChooseAudioTrack(tracks, Localization::GetDetectLanguage()));
}

void VideoPlayerCommon::ShowSkipButtonLater(Ref<SceneObject> skipButton)
{
    if (skipButton)
        _skipRoutine = StartRoutine(ShowSkipButton(std::move(skipButton)));
}

Routine VideoPlayerCommon::ShowSkipButton(Ref<SceneObject> skipButton)
{
    co_await engine::RealSeconds(SkipButtonDelay);
    // Tested again because the object may have gone during the wait.
    if (skipButton)
        skipButton->SetActive(true);
}

void VideoPlayerCommon::OnPlayerStop()
{
    if (onPlayerStop.Empty())
        return;
    if (const Ref<engine::VideoPlayer> player = Player())
        onPlayerStop.Raise(*player);
}

} // namespace Zelk

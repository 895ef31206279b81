/*
 * Steps a clip's subtitles by the clock of the voice's audio source and lets the skip control cut
 * the clip short. LoadSubtitles fills the list for one clip and OnGUI moves it on. VideoPlayerStop
 * halts picture and voice and leaves a flag that TakeStopped reads and clears.
 */
#include "frontend/video/VideoScenario.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Type.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/video/VideoPlayerCommon.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view FallbackSubtitleLanguage = "en";

} // namespace

void VideoScenario::ScenarioClip::Describe(engine::Type<ScenarioClip>& type)
{
    type.Field("trigger", &ScenarioClip::trigger).Field("videoClip", &ScenarioClip::videoClip);
}

void VideoScenario::Describe(engine::Type<VideoScenario>& type)
{
    type.Field("text", &VideoScenario::text)
        .Field("clips", &VideoScenario::clips)
        .Field("audioDir", &VideoScenario::audioDir)
        .Field("subtitleDir", &VideoScenario::subtitleDir)
        .Field("_vidioPlayer", &VideoScenario::_vidioPlayer)
        .Field("_skipButton", &VideoScenario::_skipButton)
        .Field("_isEnd", &VideoScenario::_isEnd)
        .Operation("VideoPlayerStop", &VideoScenario::VideoPlayerStop);
}

void VideoScenario::Start()
{
    _audio = GetComponent<engine::AudioSource>();
    if (!_vidioPlayer)
        _vidioPlayer = GetComponent<engine::VideoPlayer>();
    VideoPlayerCommon::Of(*this)->ShowSkipButtonLater(_skipButton);
}

void VideoScenario::OnGUI()
{
    // Without an audio source there is no clock, so no line is shown at all.
    if (_audio)
        _subtitles.Step(text.Get(), _audio->Time());
}

void VideoScenario::LoadSubtitles(int index, const std::string& lang)
{
    for (const std::string_view language : {std::string_view(lang), FallbackSubtitleLanguage}) {
        // Index 0 with "de" tries "de_01" in the subtitle folder and then "en_01"; the number is
        // padded to two digits, so index 9 gives "10".
        const std::string path = fmt::format("{}/{}_{:02}", subtitleDir, language, index + 1);
        // An empty list counts as found, so it does not lead on to the fallback language.
        if (std::optional<std::vector<SubtitleEntity>> entries = Subtitles::Read(path)) {
            // A file without lines shows none, not the last line of the clip before.
            ClearSubtitles();
            _subtitles.Assign(std::move(*entries));
            return;
        }
    }
    ClearSubtitles();
}

void VideoScenario::ClearSubtitles()
{
    // The line of the clip before belongs to another picture.
    _subtitles.Clear();
    if (text)
        text->SetText("");
}

void VideoScenario::VideoPlayerStop()
{
    if (_vidioPlayer)
        _vidioPlayer->Stop();
    if (_audio) {
        _audio->Stop();
        // The subtitles read this clock, so it goes back to 0 and does not keep the place where
        // the clip was cut.
        _audio->SetTime(0);
    }
    // Set even without a player or a voice, and kept until TakeStopped asks.
    _stopped = true;
}

} // namespace Zelk

/*
 * Loads a film's subtitles by name and language, and ties its playback to the application's focus.
 */
#include "frontend/video/FilmParts.h"

#include "engine/app/Application.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/text/Localization.h"
#include "frontend/video/Subtitles.h"

#include <fmt/format.h>

namespace Zelk {

void LoadFilmSubtitles(Subtitles& subtitles, std::string_view stem)
{
    if (stem.empty())
        return;
    const std::string path = fmt::format("Localization/Subtitles/{}_{}", stem, Localization::GetDetectLanguage());
    // When nothing can be read, the subtitles keep what they held.
    if (std::optional<std::vector<SubtitleEntity>> entries = Subtitles::Read(path))
        subtitles.Assign(std::move(*entries));
}

void FollowFocus(engine::VideoPlayer& player)
{
    const bool focused = engine::Application::IsFocused();
    // A film that is neither paused nor playing is left alone.
    if (focused && player.IsPaused())
        player.Play();
    else if (!focused && player.IsPlaying())
        player.Pause();
}

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

namespace engine {
class VideoPlayer;
}

namespace Zelk {

class Subtitles;

/// The subtitles of a film in the detected language: "Localization/Subtitles/" + stem + "_" + language. A film with
/// no file for the language has none.
void LoadFilmSubtitles(Subtitles& subtitles, std::string_view stem);

/// A film's picture pauses while the game is out of focus and goes on when it is back.
void FollowFocus(engine::VideoPlayer& player);

/// How long a film plays before its skip control shows, in real seconds.
inline constexpr float SkipButtonDelay = 5;

} // namespace Zelk

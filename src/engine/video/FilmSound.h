#pragma once

#include "engine/core/Shared.h"

#include <string_view>

namespace engine {

class AudioClip;

/// One of a film's sound tracks, or else its first; null for a silent film. Throws `FilmError`.
Shared<AudioClip> DecodeFilmSound(std::string_view bytes, int track);

} // namespace engine

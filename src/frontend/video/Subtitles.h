#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace engine {
class Label;
}

namespace Zelk {

/// One line of a film's subtitles.
struct SubtitleEntity {
    /// Seconds from the start of the clock that drives the subtitles.
    double time = 0;
    std::string text;

    bool operator==(const SubtitleEntity&) const = default;
};

/// The subtitles of a film and the line on screen. A subtitle file is one JSON object whose member names are start
/// times in seconds ("12.5") and whose values are the lines; an empty line blanks the label.
class Subtitles {
public:
    /// The entries of a subtitle file by start time, equal times in file order. An entry whose time is no number, or
    /// whose line is no text, is logged with the file's name and left out; a text that is no object gives no entries.
    static std::vector<SubtitleEntity> Parse(std::string_view text, std::string_view fileName);
    /// The entries of the resource `path` (".json"); none when there is no such file.
    static std::optional<std::vector<SubtitleEntity>> Read(std::string_view path);

    /// Replaces the list; the first line is the next one shown.
    void Assign(std::vector<SubtitleEntity> entries);
    /// Puts the list away, so that a step shows nothing.
    void Clear();
    bool HasList() const { return subtitle.has_value(); }

    /// The label shows the line at the index, and the index passes at most one line whose time has come: so the
    /// first line shows at once, whatever its time, and a hitch never skips a line.
    void Step(engine::Label* label, double time);

    /// Absent until a file was read.
    std::optional<std::vector<SubtitleEntity>> subtitle;
    int subtitleIdx = 0;
};

/// The position in `tracks` of the language, or else 0: the sound track that a film plays.
int ChooseAudioTrack(const std::vector<std::string>& tracks, std::string_view language);

} // namespace Zelk

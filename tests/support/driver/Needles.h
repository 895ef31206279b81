#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zelk::test {

/// Scripts are written in English. When the game plays another language, a text that a step looks for is looked up
/// in the English tables, subtitles and credits, and the texts of the same keys in the played language stand for it:
/// each by its longest piece between values, tags and line breaks. A text that no English text holds stands for itself.
class Needles {
public:
    /// "" or "en" looks for every text as it is written.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    /// Any of these on the screen means the text shows. The text itself is among them.
    static std::vector<std::string> Shown(std::string_view needle);
    /// Any of these on the screen means the text shows, for a step that wants it gone: where an English text is the
    /// needle itself, only such texts count, so that a word in longer texts does not stand for all of them.
    static std::vector<std::string> Gone(std::string_view needle);
    /// Whether the shown text holds one of the texts that stand for the needle in the played language, and not
    /// merely as part of a longer text of a key that does not stand for it.
    static bool Translates(std::string_view needle, std::string_view shown);
};

/// Whether a visible label shows the text, in the played language.
bool ShowsNeedle(std::string_view needle);
/// The same for a step that wants the text gone.
bool ShowsNeedleAtAll(std::string_view needle);

} // namespace Zelk::test

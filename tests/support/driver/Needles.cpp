/*
 * Finds what stands for a script's English text in the played language, and whether a visible
 * label shows it. On first use, Entries pairs the English texts with the played ones by table key,
 * subtitle time or credits line. Match runs a needle against those pairs, and MatchesOf keeps the
 * answer for each needle. All of this hangs on one shared state that SetLanguage replaces whole,
 * so the language has to be set before the lookups that depend on it. While no other language than
 * English is set, no pairs are loaded and a needle stands only for itself.
 */
#include "support/driver/Needles.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "support/driver/ScreenSurvey.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Zelk::test {

using namespace engine;

namespace {

constexpr std::string_view English = "en";
constexpr std::string_view Tables[] = {"strings_", "text_"};
constexpr std::string_view QuestKeys = "quests.";
constexpr std::string_view SubtitleFolder = "Localization/Subtitles";
// Only these letters make a bracket markup: "[b]" and "[/b]" are gaps, while "[x]" stays part of
// the text.
constexpr std::string_view MarkupLetters = "fdhsb";
constexpr std::string_view CreditsExtension = ".txt";

/// The credits' English texts, and the stems of the files that hold them line for line in another language, as the
/// stem followed by the language in capitals ("UI/Credits/CreditsZH").
struct CreditsFile {
    std::string_view english;
    std::string_view stem;
};
constexpr CreditsFile CreditsFiles[] = {
    {"UI/Credits/HeaderEN", "UI/Credits/Header"},
    {"UI/Credits/Credits", "UI/Credits/Credits"},
};

/// A text of the English tables or subtitles, and the same text in the played language.
struct Entry {
    /// What shows literally, between tags, values and line breaks.
    std::vector<std::string> pieces;
    // True for a gap at the very start or end too, where the piece beside it is empty.
    bool hasGaps = false;
    /// The longest piece of the played language's text.
    std::string translation;
    /// Every piece of the played language's text that shows something, in upper case.
    std::vector<std::string> upperPieces;
};

/// A text that stands for a needle, and the longer texts of other keys that hold it without standing for the needle:
/// "走吧。" ("Let's go.") lies inside "报到了。跟我走吧。" ("I have. Come with me."), and must not count there.
struct StandIn {
    // Both this and the decoys are in upper case, because HoldsStandIn searches a text that was
    // put in upper case.
    std::string text;
    std::vector<std::string> decoys;
};

struct Matches {
    std::vector<std::string> shown;
    std::vector<std::string> gone;
    std::vector<StandIn> shownIn;
    std::vector<StandIn> goneIn;
};

struct State {
    std::string language;
    // Unset until Entries first needs it, so that a list that came out empty is told from one not
    // loaded yet.
    std::optional<std::vector<Entry>> entries;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Matches, std::less<>> matches;
};

// References handed out by Entries and MatchesOf point into this, so they end with the next
// SetLanguage.
State state;

/// The end of a gap that starts at `at`, or `at` itself when none starts there: a tag, a markup bracket, a value in
/// braces or between two "$", or a line break.
std::size_t GapEnd(std::string_view text, std::size_t at)
{
    // A bracket that is never closed gives `at` back, which means no gap: the "$" in "5$" stays
    // literal.
    const auto past = [&](char close, std::size_t from) {
        const std::size_t end = text.find(close, from);
        return end == std::string_view::npos ? at : end + 1;
    };
    const char c = text[at];
    if (c == '\n')
        return at + 1;
    if (c == '<')
        return past('>', at + 1);
    if (c == '$')
        return past('$', at + 1);
    // A doubled brace is an escaped one and no value; SplitAtGaps turns it into a single brace.
    if (c == '{' && at + 1 < text.size() && text[at + 1] != '{')
        return past('}', at + 1);
    if (c == '[') {
        // Steps over the slash of a closing tag. For "[/b]" at 0 the letter is at 2 and the
        // bracket at 3, so the gap ends at 4.
        const std::size_t letter = at + 1 < text.size() && text[at + 1] == '/' ? at + 2 : at + 1;
        const bool isMarkup = letter + 1 < text.size() && MarkupLetters.find(text[letter]) != std::string_view::npos &&
                              text[letter + 1] == ']';
        return isMarkup ? letter + 2 : at;
    }
    return at;
}

struct Split {
    std::vector<std::string> pieces;
    bool hasGaps = false;
};

// Cuts the text at its gaps, with one piece more than there are gaps, even when pieces are empty:
// "AP: {0}" gives "AP: " and "". IsFilledIn relies on this, as the first and last piece are then
// what stands before the first value and after the last.
Split SplitAtGaps(std::string_view text)
{
    Split split{{""}};
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t end = GapEnd(text, at); end != at) {
            split.hasGaps = true;
            split.pieces.emplace_back();
            at = end;
        } else if (text.substr(at, 2) == "{{" || text.substr(at, 2) == "}}") {
            split.pieces.back() += text[at];
            at += 2;
        } else {
            split.pieces.back() += text[at++];
        }
    }
    return split;
}

// Unlike SplitAtGaps, drops blank pieces and trims the rest, so the places of the gaps can no
// longer be told from the result.
std::vector<std::string> ShownPieces(std::string_view text)
{
    std::vector<std::string> shown;
    for (const std::string& piece : SplitAtGaps(text).pieces) {
        if (const std::string_view trimmed = Text::Trim(piece); !trimmed.empty())
            shown.emplace_back(trimmed);
    }
    return shown;
}

// The first of equally long pieces wins, and no pieces give an empty string.
std::string LongestPiece(const std::vector<std::string>& pieces)
{
    std::string longest;
    for (const std::string& piece : pieces) {
        if (Text::Length(piece) > Text::Length(longest))
            longest = piece;
    }
    return longest;
}

void Add(std::vector<Entry>& entries, std::string_view english, std::string_view translated)
{
    Split split = SplitAtGaps(english);
    const std::vector<std::string> translatedPieces = ShownPieces(translated);
    std::string translation = LongestPiece(translatedPieces);
    // A translation that shows nothing could match no label, so the English text gets no entry at
    // all.
    if (translation.empty())
        return;
    std::vector<std::string> upperPieces;
    for (const std::string& piece : translatedPieces)
        upperPieces.push_back(Text::ToUpper(piece));
    entries.push_back({std::move(split.pieces), split.hasGaps, std::move(translation), std::move(upperPieces)});
}

/// A quest's text after its "[Group]", which the journal grouped by tags shows under the group's header; empty when
/// the text has no group.
std::string_view AfterQuestGroup(std::string_view text)
{
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos || close == 0)
        return {};
    const std::size_t open = text.find('[');
    // The opening bracket may be missing: "Main] Find it" has the group "Main" just as "[Main]
    // Find it" has.
    const std::size_t first = open == std::string_view::npos ? 0 : open + 1;
    // A name of a single letter is taken for markup such as "[b]", not for a group.
    if (first >= close || Text::Length(text.substr(first, close - first)) < 2)
        return {};
    return Text::TrimStart(text.substr(close + 1));
}

void AddTables(std::vector<Entry>& entries)
{
    for (const std::string_view table : Tables) {
        const auto english = Localization::ReadTable(std::string(table) + std::string(English));
        const auto played = Localization::ReadTable(std::string(table) + state.language);
        for (const auto& [key, text] : english) {
            const auto translated = played.find(key);
            if (translated == played.end())
                continue;
            Add(entries, text, translated->second);
            if (!key.starts_with(QuestKeys))
                continue;
            const std::string_view description = AfterQuestGroup(text);
            const std::string_view translatedDescription = AfterQuestGroup(translated->second);
            // The quest is then in the list twice, whole and without its group, so that a needle
            // can be exactly the description. Both languages must have a group, or the two halves
            // would not match.
            if (!description.empty() && !translatedDescription.empty())
                Add(entries, description, translatedDescription);
        }
    }
}

/// "Intro_en" goes with "Intro_ru", and "Departure/en_01" with "Departure/ru_01".
std::string SubtitlesOf(std::string_view englishPath)
{
    const std::string suffix = fmt::format("_{}", English);
    const std::string prefix = fmt::format("/{}_", English);
    if (englishPath.ends_with(suffix))
        return fmt::format("{}_{}", englishPath.substr(0, englishPath.size() - suffix.size()), state.language);
    if (const std::size_t at = englishPath.rfind(prefix); at != std::string_view::npos)
        return fmt::format("{}/{}_{}", englishPath.substr(0, at), state.language,
                           englishPath.substr(at + prefix.size()));
    // A path of neither form gives an empty string, which AddSubtitles skips. The folder is loaded
    // whole, so files such as "Intro_ru" come through here too.
    return {};
}

void AddSubtitles(std::vector<Entry>& entries)
{
    for (const Shared<JsonAsset>& file : Assets::LoadAll<JsonAsset>(SubtitleFolder)) {
        const std::string playedPath = SubtitlesOf(file->ResourcePath());
        const Shared<JsonAsset> played = playedPath.empty() ? nullptr : Assets::Load<JsonAsset>(playedPath);
        if (!played)
            continue;
        // The time is the key that pairs the lines; a line without a translation at the very same
        // time is left out.
        for (const auto& [time, line] : file->Document().Members()) {
            if (const Json* translated = played->Document().Find(time))
                Add(entries, line.AsString(), translated->AsString());
        }
    }
}

std::vector<std::string> LinesOf(std::string_view path)
{
    const Shared<TextAsset> file = ResourceManager::Load<TextAsset>(path, CreditsExtension);
    // Carriage returns go first, so that they do not stay at the ends of lines. A file that does
    // not load gives no lines, and AddCredits then adds nothing for it.
    return file ? Text::Split(Text::Replace(file->Text(), "\r", ""), "\n") : std::vector<std::string>();
}

void AddCredits(std::vector<Entry>& entries)
{
    for (const CreditsFile& credits : CreditsFiles) {
        const std::vector<std::string> english = LinesOf(credits.english);
        const std::vector<std::string> played =
            LinesOf(fmt::format("{}{}", credits.stem, Text::ToUpper(state.language)));
        // Lines pair by their number alone, so the surplus of the longer file is ignored. Blank
        // English lines are skipped but still counted, which keeps the lines after them in step.
        for (std::size_t line = 0; line < std::min(english.size(), played.size()); ++line) {
            if (!Text::IsBlank(english[line]))
                Add(entries, english[line], played[line]);
        }
    }
}

const std::vector<Entry>& Entries()
{
    // Loads once for each SetLanguage. Match returns before it gets here when the language is
    // empty, since the paths are built from it.
    if (!state.entries) {
        state.entries.emplace();
        AddTables(*state.entries);
        AddSubtitles(*state.entries);
        AddCredits(*state.entries);
    }
    return *state.entries;
}

// The needle must lie within one piece. One that reaches across a value is left to IsFilledIn.
bool Contains(const Entry& entry, std::string_view needle)
{
    return std::ranges::any_of(entry.pieces,
                               [&](const std::string& piece) { return Text::ContainsIgnoreCase(piece, needle); });
}

/// Whether the text shows nothing but the needle.
bool IsExactly(const Entry& entry, std::string_view needle)
{
    const auto isShown = [](const std::string& piece) { return !Text::IsBlank(piece); };
    const auto shown = std::ranges::find_if(entry.pieces, isShown);
    // Exactly one piece may show something: "<b>Save</b>" splits into "", "Save" and "", and so is
    // exactly "save".
    return shown != entry.pieces.end() && std::count_if(shown, entry.pieces.end(), isShown) == 1 &&
           Text::EqualsIgnoreCase(Text::Trim(*shown), needle);
}

/// Whether the needle is the whole of the text with some values filled in: "AP: 7" is "AP: {0}".
bool IsFilledIn(const Entry& entry, std::string_view needle)
{
    if (!entry.hasGaps)
        return false;
    const std::string lower = Text::ToLower(needle);
    const std::string& first = entry.pieces.front();
    const std::string& last = entry.pieces.back();
    // The size check keeps the first and last piece from sharing letters, as "a" would otherwise
    // fit "a{0}a", and keeps `end` from wrapping below zero.
    if (first.size() + last.size() > lower.size() || !lower.starts_with(Text::ToLower(first)) ||
        !lower.ends_with(Text::ToLower(last)))
        return false;
    std::size_t at = first.size();
    const std::size_t end = lower.size() - last.size();
    // The middle pieces must follow in order. For "AP: {0}/{1}" and "AP: 7/9" the search starts at
    // 4, finds "/" at 5 and goes on from 6, which is within the end at 7. With only two pieces
    // there is nothing to look for here.
    for (std::size_t i = 1; i + 1 < entry.pieces.size(); ++i) {
        at = lower.find(Text::ToLower(entry.pieces[i]), at);
        if (at == std::string::npos || at > end)
            return false;
        at += entry.pieces[i].size();
    }
    return at <= end;
}

// Keeps the order of first arrival, so the needle put in first stays at the front.
void AddOnce(std::vector<std::string>& texts, const std::string& text)
{
    if (std::ranges::find(texts, text) == texts.end())
        texts.push_back(text);
}

bool Holds(const Entry& entry, std::string_view needle)
{
    return Contains(entry, needle) || IsFilledIn(entry, needle);
}

/// The pieces of texts that do not hold the needle in English but hold its stand-in in the played language.
std::vector<std::string> DecoysOf(std::string_view needle, std::string_view upperStandIn)
{
    std::vector<std::string> decoys;
    for (const Entry& entry : Entries()) {
        // A text that holds the needle in English is a rightful match, however much longer it is.
        if (Holds(entry, needle))
            continue;
        for (const std::string& piece : entry.upperPieces) {
            if (piece.size() > upperStandIn.size() && Text::Contains(piece, upperStandIn))
                AddOnce(decoys, piece);
        }
    }
    return decoys;
}

std::vector<StandIn> StandInsOf(std::string_view needle, const std::vector<std::string>& texts)
{
    std::vector<StandIn> standIns;
    // Skips the first text, which is the needle itself and is compared as written. The list must
    // therefore not be empty, which Match ensures.
    for (auto text = std::next(texts.begin()); text != texts.end(); ++text) {
        std::string upper = Text::ToUpper(*text);
        // The decoys are worked out before `upper` is moved away in the next step.
        std::vector<std::string> decoys = DecoysOf(needle, upper);
        standIns.push_back({std::move(upper), std::move(decoys)});
    }
    return standIns;
}

Matches Match(std::string_view needle)
{
    Matches matches{{std::string(needle)}, {std::string(needle)}};
    if (state.language.empty())
        return matches;
    std::vector<std::string> exact;
    for (const Entry& entry : Entries()) {
        // With "Save" and "Save the village" in the tables, the needle "Save" gets both
        // translations in `shown` but only the first in `exact`, and so in `gone`.
        if (IsExactly(entry, needle) || IsFilledIn(entry, needle))
            AddOnce(exact, entry.translation);
        if (Holds(entry, needle))
            AddOnce(matches.shown, entry.translation);
    }
    // Without an exact text, `gone` falls back to all that `shown` holds.
    for (const std::string& text : exact.empty() ? matches.shown : exact)
        AddOnce(matches.gone, text);
    matches.shownIn = StandInsOf(needle, matches.shown);
    matches.goneIn = StandInsOf(needle, matches.gone);
    return matches;
}

// Each new needle costs a pass over all entries, and more for the decoys, so the answer is kept. A
// map's elements stay in place when others are added, so the reference outlives later lookups.
const Matches& MatchesOf(std::string_view needle)
{
    auto found = state.matches.find(needle);
    if (found == state.matches.end())
        found = state.matches.emplace(std::string(needle), Match(needle)).first;
    return found->second;
}

/// Whether the upper-case text holds the stand-in somewhere that no decoy around it explains.
bool HoldsStandIn(std::string_view upper, const StandIn& standIn)
{
    const auto isInDecoy = [&](std::size_t at) {
        return std::ranges::any_of(standIn.decoys, [&](const std::string& decoy) {
            for (std::size_t from = upper.find(decoy); from != std::string_view::npos;
                 from = upper.find(decoy, from + 1)) {
                if (from <= at && at + standIn.text.size() <= from + decoy.size())
                    return true;
            }
            return false;
        });
    };
    for (std::size_t at = upper.find(standIn.text); at != std::string_view::npos;
         at = upper.find(standIn.text, at + 1)) {
        if (!isInDecoy(at))
            return true;
    }
    return false;
}

bool HoldsAny(const std::vector<StandIn>& standIns, std::string_view shown)
{
    // Spares putting each label in upper case when nothing stands for the needle.
    if (standIns.empty())
        return false;
    const std::string upper = Text::ToUpper(shown);
    return std::ranges::any_of(standIns, [&](const StandIn& standIn) { return HoldsStandIn(upper, standIn); });
}

/// The needle counts only as it is written; what stands for it, in any case.
bool ShowsAny(std::string_view needle, const std::vector<StandIn>& standIns)
{
    return ShowsLabel(
        [&](std::string_view shown) { return Text::Contains(shown, needle) || HoldsAny(standIns, shown); });
}

} // namespace

void Needles::SetLanguage(std::string_view language)
{
    // Drops the loaded entries and the kept matches as well, even when the same language is set
    // again.
    state = {};
    if (language != English)
        state.language = language;
}

const std::string& Needles::Language()
{
    return state.language;
}

std::vector<std::string> Needles::Shown(std::string_view needle)
{
    return MatchesOf(needle).shown;
}

std::vector<std::string> Needles::Gone(std::string_view needle)
{
    return MatchesOf(needle).gone;
}

// The needle as written does not count here, so while the language is empty the answer is false
// for any text.
bool Needles::Translates(std::string_view needle, std::string_view shown)
{
    return HoldsAny(MatchesOf(needle).shownIn, shown);
}

bool ShowsNeedle(std::string_view needle)
{
    return ShowsAny(needle, MatchesOf(needle).shownIn);
}

bool ShowsNeedleAtAll(std::string_view needle)
{
    return ShowsAny(needle, MatchesOf(needle).goneIn);
}

} // namespace Zelk::test

/*
 * Holds each language that the settings offer against English, which serves as the model: text
 * tables by their keys, values and tags, film subtitles by their times, and credits by their
 * number of lines. Translations says which languages to go through. CompareTable gives back its
 * findings as lines of text, so that an empty list means agreement and one run shows all the
 * differences of a table.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "frontend/menu/MenuPictures.h"
#include "frontend/settings/SettingLanguage.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace Zelk::test {
namespace {

constexpr std::string_view English = "en";
// A language's code completes each name, as in "strings_" and "ru" for "strings_ru".
constexpr std::string_view TableParts[] = {"strings_", "text_", "text_override_"};
constexpr std::string_view SubtitleFolder = "Localization/Subtitles";

/// What a translation must keep of the English text: its values ({0}, $PLAYER.NAME$) and its tags (<b>, [f]), each as
/// often, in any order. A value may take the form its language writes it in ({0:D2} for {0}).
std::vector<std::string> Marks(const std::string& text)
{
    // Only the first alternative, a numbered place, has a group; the loop below tells by that
    // group which kind it has found. Static, so that the expression is built once and not for
    // every text.
    static const std::regex mark(R"(\{(\d+)[^}]*\}|\$[^$\s]*\$|</?[a-z]+[^>]*>|\[/?[fdhsb]\])");
    std::vector<std::string> marks;
    // A numbered place is cut down to its number, so "{0:D2}" is noted as "{0}", while
    // "$PLAYER.NAME$" and "<b>" are noted as they stand.
    for (auto found = std::sregex_iterator(text.begin(), text.end(), mark); found != std::sregex_iterator(); ++found)
        marks.push_back((*found)[1].matched ? fmt::format("{{{}}}", (*found)[1].str()) : found->str());
    // Sorting makes the order in the sentence irrelevant but keeps repeats: "{1} of {0}" equals
    // "{0}: {1}", but "{0} {0}" does not equal "{0}".
    std::ranges::sort(marks);
    return marks;
}

std::vector<std::string_view> Translations()
{
    std::vector<std::string_view> languages;
    for (const std::string_view language : SettingLanguage::_langs) {
        if (language != English)
            languages.push_back(language);
    }
    return languages;
}

/// One line for each key that one table lacks, has beyond English's, or writes with other values or tags.
std::vector<std::string> CompareTable(std::string_view part, std::string_view language)
{
    const std::string name = fmt::format("{}{}", part, language);
    const auto english = Localization::ReadTable(fmt::format("{}{}", part, English));
    const auto translated = Localization::ReadTable(name);
    // One line for the whole table in place of one for each key. When English has no such table
    // either, nothing is missing and the comparison goes on with two empty tables.
    if (translated.empty() && !english.empty())
        return {fmt::format("{}: the table is missing", name)};
    std::vector<std::string> faults;
    for (const auto& [key, text] : english) {
        const auto other = translated.find(key);
        if (other == translated.end())
            faults.push_back(fmt::format("{}: {}: missing", name, key));
        else if (Marks(other->second) != Marks(text))
            faults.push_back(fmt::format("{}: {}: has {} where English has {}", name, key,
                                         engine::Text::Join(Marks(other->second), " "),
                                         engine::Text::Join(Marks(text), " ")));
    }
    // The first loop sees only English's keys, so those that the translation has beyond them need
    // a pass of their own.
    for (const auto& [key, text] : translated) {
        if (!english.contains(key))
            faults.push_back(fmt::format("{}: {}: not in English", name, key));
    }
    // Keeps the report in the same order whatever order the tables are walked in.
    std::ranges::sort(faults);
    return faults;
}

/// "Intro_en" goes with "Intro_ru", and "Departure/en_01" with "Departure/ru_01".
std::string SubtitlesIn(const std::string& englishPath, std::string_view language)
{
    const std::string suffix = fmt::format("_{}", English);
    const std::string prefix = fmt::format("/{}_", English);
    // The ending is tried first; a path without it must contain "/en_", which the caller has made
    // sure of.
    if (englishPath.ends_with(suffix))
        return englishPath.substr(0, englishPath.size() - suffix.size()) + fmt::format("_{}", language);
    // For "Departure/en_01" this is 9: the part before it stays, "/ru_" takes the place of the
    // four characters of "/en_", and "01" follows.
    const std::size_t at = englishPath.rfind(prefix);
    return englishPath.substr(0, at) + fmt::format("/{}_", language) + englishPath.substr(at + prefix.size());
}

// The members' names are the times. The spoken lines are left out, as they differ between
// languages.
std::vector<std::string> Times(const Json& document)
{
    std::vector<std::string> times;
    for (const auto& [time, line] : document.Members())
        times.push_back(time);
    return times;
}

class LanguagesTest : public GameTest {};

TEST_F(LanguagesTest, EveryLanguageOfTheSettingsHasEnglishsKeysWithTheirValuesAndTags)
{
    for (const std::string_view language : Translations()) {
        for (const std::string_view part : TableParts)
            EXPECT_THAT(CompareTable(part, language), testing::IsEmpty()) << part << language;
    }
    // Whatever was logged while the tables were read fails the test too, instead of passing for an
    // empty or shorter table.
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(LanguagesTest, EveryFilmHasItsSubtitlesInEveryLanguageAtTheSameTimes)
{
    const auto files = engine::Assets::LoadAll<engine::JsonAsset>(SubtitleFolder);
    for (const Shared<engine::JsonAsset>& file : files) {
        const std::string& path = file->ResourcePath();
        // Only English files lead the comparison; the others are passed over here and loaded by
        // the name worked out from the English path.
        if (!path.ends_with(fmt::format("_{}", English)) &&
            path.find(fmt::format("/{}_", English)) == std::string::npos)
            continue;
        for (const std::string_view language : Translations()) {
            const std::string other = SubtitlesIn(path, language);
            const Shared<engine::JsonAsset> translated = engine::Assets::Load<engine::JsonAsset>(other);
            // Reported without stopping, so that the remaining languages and films are still
            // compared.
            if (!translated)
                ADD_FAILURE() << other << ": missing";
            else
                EXPECT_EQ(Times(translated->Document()), Times(file->Document())) << other;
        }
    }
}

// The picture of the keys and the credits' header are chosen by language, with English's for any other.
TEST_F(LanguagesTest, WhatIsChosenByLanguageHasEnglishToFallBackOn)
{
    EXPECT_TRUE(
        ResourceManager::Load<engine::Sprite>(HelpScreenHUD::PicturePath(English), ResourceManager::EXT_TEXTURE));
    for (const char* credits : {"UI/Credits/Credits", "UI/Credits/HeaderEN", "UI/Credits/HeaderRU"})
        EXPECT_TRUE(engine::Assets::Load<engine::TextAsset>(credits)) << credits;
}

// Each language that the settings offer rolls credits of its own, line for line with the English ones.
TEST_F(LanguagesTest, EachLanguageHasItsOwnCreditsLineForLine)
{
    // Counts line breaks, so a last line without one is not counted: "A\nB" gives 1 and "A\nB\n"
    // gives 2. Both files must therefore end alike.
    const auto lines = [](const Shared<engine::TextAsset>& file) { return std::ranges::count(file->Text(), '\n'); };
    const Shared<engine::TextAsset> english = engine::Assets::Load<engine::TextAsset>("UI/Credits/Credits");
    // Has to stop the test, because the counting below reads this file for every language.
    ASSERT_TRUE(english);
    for (const std::string_view language : Translations()) {
        // The English credits have no ending, while a translation adds its code in capitals: "ru"
        // leads to "UI/Credits/CreditsRU".
        const std::string path = "UI/Credits/Credits" + engine::Text::ToUpper(language);
        const Shared<engine::TextAsset> own = engine::Assets::Load<engine::TextAsset>(path);
        if (!own)
            ADD_FAILURE() << path << ": missing";
        else
            EXPECT_EQ(lines(own), lines(english)) << path;
    }
}

} // namespace
} // namespace Zelk::test

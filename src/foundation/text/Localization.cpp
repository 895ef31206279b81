/*
 * Keeps the texts of one language in a single state that Setup fills and the lookups read. Setup
 * settles the language first, then loads three JSON files, each flattened into a table of dotted
 * lower-case keys; lookups therefore lower the key they are given. Before Setup the tables are
 * empty, and a lookup gives back its key in lower case.
 */
#include "foundation/text/Localization.h"

#include "engine/app/Device.h"
#include "engine/core/Culture.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "foundation/resources/ResourceManager.h"

#include <optional>
#include <unordered_map>

namespace Zelk {

namespace {

using Table = std::unordered_map<std::string, std::string>;
using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// These lists do not own their elements; the arrays behind them live as long as these globals do.
const Pairs CultureOfLanguage = {{"ru", "ru-RU"}, {"en", "en-US"}, {"zh", "zh-Hans"},
                                 {"pl", "pl-PL"}, {"es", "es-ES"}, {"fr", "fr-FR"}};
const Pairs LanguageOfSystem = {{"be", "ru"}, {"ru", "ru"}, {"uk", "ru"}, {"zh", "zh"}, {"es", "es"}};
// A language that is not listed is its own voice language.
const Pairs VoiceOfLanguage = {{"zh", "en"}, {"es", "en"}, {"pl", "ru"}};

struct State {
    std::string lang;
    std::optional<engine::Culture> cultureInfo;
    std::string customDirectory;
    // Serves LocalizeKey and HasKey, while the two tables below serve TranslateKey. Setup also
    // takes a filled one as the sign that texts are loaded.
    Table dataBase;
    Table texts;
    Table textsOverride;
    bool enableOverride = false;
};

State state;

std::string LookUp(Pairs pairs, std::string_view key, std::string_view otherwise)
{
    for (const auto& [from, to] : pairs) {
        if (from == key)
            return std::string(to);
    }
    return std::string(otherwise);
}

// A menu object whose "Items" array holds "Play" and "Quit" gives "menu.items.0" and
// "menu.items.1". Names that differ only in case share one entry, and the later one wins.
void Parse(const std::string& root, const Json& node, Table& table)
{
    for (const auto& [name, member] : node.Members())
        Parse(root.empty() ? name : std::string(root).append(".").append(name), member, table);
    for (std::size_t i = 0; i < node.Items().size(); ++i)
        Parse(root + "." + std::to_string(i), node[i], table);
    // Only leaves are stored, so an empty object or array leaves no entry.
    if (!node.IsObject() && !node.IsArray())
        table[engine::Text::ToLower(root)] = node.AsString();
}

std::optional<std::string> ReadTableText(const std::string& name)
{
    // A file in the custom directory replaces the whole table of that name. If the name fails the
    // check or the file cannot be read, the resources are asked.
    if (!state.customDirectory.empty() && engine::Files::IsSafeName(name)) {
        if (std::optional<std::string> text = engine::Files::TryRead(state.customDirectory + "/" + name + ".json"))
            return text;
    }
    const auto asset = ResourceManager::Load<engine::TextAsset>("Localization/" + name, ResourceManager::EXT_SCRIPT);
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

// Failures are logged and do not reach Setup, so one broken file does not keep the other tables
// from loading.
Table LoadTable(const std::string& name)
{
    Table table;
    try {
        if (const std::optional<std::string> text = ReadTableText(name))
            Parse("", Json::Parse(*text), table);
        else
            Log::Error("[JSon error] The file cannot be found:Localization/{}", name);
    } catch (const engine::JsonError& error) {
        Log::Error("[JSon error] {}.json: {}", name, error.what());
    }
    return table;
}

// Expects a key already in lower case and returns it when there is no entry: "Menu.Play" shows as
// "menu.play".
std::string TextOrKey(const Table& table, std::string lowerKey)
{
    const auto entry = table.find(lowerKey);
    if (entry == table.end())
        return lowerKey;
    return entry->second;
}

} // namespace

void Localization::Setup(std::string_view lang, bool replace)
{
    // If the strings table came out empty, the next call loads again even without `replace`.
    if (!replace && !state.dataBase.empty())
        return;

    // Must come first, since the culture and all three file names derive from it.
    state.lang = lang.empty() ? GetDetectLanguage() : std::string(lang);
    state.cultureInfo.emplace(LookUp(CultureOfLanguage, state.lang, "en-US"));
    state.dataBase = LoadTable("strings_" + state.lang);
    state.texts = LoadTable("text_" + state.lang);
    state.textsOverride = LoadTable("text_override_" + state.lang);
}

const std::string& Localization::Language()
{
    return state.lang;
}

const engine::Culture& Localization::CultureInfo()
{
    // Before Setup a default culture is stored, not just returned, so that the reference stays
    // valid.
    return state.cultureInfo ? *state.cultureInfo : state.cultureInfo.emplace();
}

void Localization::SetCultureInfo(const engine::Culture& culture)
{
    // Lasts until the next Setup that loads, which sets the culture of its language again.
    state.cultureInfo = culture;
}

const std::string& Localization::CustomDirectory()
{
    return state.customDirectory;
}

void Localization::SetCustomDirectory(std::string directory)
{
    // Tables already loaded stay as they are; the directory counts from the next load.
    state.customDirectory = std::move(directory);
}

std::string Localization::GetDetectLanguage()
{
    const std::string preferred = engine::Preferences::GetString("Language");
    // The stored preference wins. Otherwise a system in "uk" gives "ru", and an unlisted one such
    // as "de" gives "en".
    return preferred.empty() ? LookUp(LanguageOfSystem, engine::Device::SystemLanguage(), "en") : preferred;
}

std::string Localization::GetSupportVoiceLanguage()
{
    // Goes by the detected language, not by the one that Setup was given.
    const std::string language = GetDetectLanguage();
    return LookUp(VoiceOfLanguage, language, language);
}

std::string Localization::LocalizeKey(std::string_view key)
{
    return TextOrKey(state.dataBase, engine::Text::ToLower(key));
}

bool Localization::HasKey(std::string_view key)
{
    return state.dataBase.contains(engine::Text::ToLower(key));
}

std::string Localization::LocalizeOrDefault(std::string_view key, std::string_view defKey)
{
    return LocalizeKey(HasKey(key) ? key : defKey);
}

std::string Localization::TranslateKey(std::string_view key)
{
    const std::string lowerKey = engine::Text::ToLower(key);
    // Decided key by key: a key that the override table lacks still gets its normal text.
    const bool overridden = state.enableOverride && state.textsOverride.contains(lowerKey);
    return TextOrKey(overridden ? state.textsOverride : state.texts, lowerKey);
}

std::string Localization::Translate(std::string_view text)
{
    return text.starts_with('#') ? TranslateKey(text.substr(1)) : std::string(text);
}

void Localization::EnableOverride(bool enable)
{
    state.enableOverride = enable;
}

std::string_view Localization::TagBeginBold()
{
    return IsChinese() ? "" : "<b>";
}

std::string_view Localization::TagEndBold()
{
    return IsChinese() ? "" : "</b>";
}

std::string_view Localization::GetAnswerPointSeparator()
{
    return IsChinese() ? "。" : ". ";
}

void Localization::Reset()
{
    // Clears the custom directory and the override switch too, so both must be set again before
    // the next Setup.
    state = {};
}

void LocalizeString::Read(const engine::FieldReader& reader)
{
    id = reader.ReadText();
}

} // namespace Zelk

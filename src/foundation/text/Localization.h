#pragma once

#include "foundation/Prelude.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {
class Culture;
}

namespace Zelk {

/// The current language and its tables. Keys ignore case, and a missing text reads as its own key in lower case.
class Localization {
public:
    /// Loads the tables of a language; "" means the detected one. Without `replace`, tables that are loaded stay.
    static void Setup(std::string_view lang, bool replace);

    static const std::string& Language();
    static const engine::Culture& CultureInfo();
    static void SetCultureInfo(const engine::Culture& culture);

    /// Tables in this folder go before those of the content.
    static const std::string& CustomDirectory();
    static void SetCustomDirectory(std::string directory);

    static std::string GetDetectLanguage();
    static std::string GetSupportVoiceLanguage();

    // Interface texts.
    static std::string Localize(std::string_view key) { return LocalizeKey(key); }
    static std::string LocalizeKey(std::string_view key);
    static bool HasKey(std::string_view key);
    static std::string LocalizeOrDefault(std::string_view key, std::string_view defKey);

    // Scenario texts.
    static std::string TranslateKey(std::string_view key);
    /// Translates a text that is "#" and a key; any other stays as it is.
    static std::string Translate(std::string_view text);
    static void EnableOverride(bool enable);

    /// The keys, in lower case, that were asked for and found in no table since the last reset: a screen that shows
    /// one shows a raw key.
    static const std::unordered_set<std::string>& Misses();
    /// The texts of one table file ("strings_en"), found and flattened as `Setup` does, whatever the language.
    static std::unordered_map<std::string, std::string> ReadTable(const std::string& name);

    /// Chinese carries no bold: there these are empty.
    static std::string_view TagBeginBold();
    static std::string_view TagEndBold();
    static bool IsChinese() { return Language() == "zh"; }
    static std::string_view GetAnswerPointSeparator();

    static void Reset();
};

/// A key that is authored as a field.
struct LocalizeString {
    std::string id;

    std::string Text() const { return Localization::Localize(id); }
    void Read(const engine::FieldReader& reader);
};

/// A component that must be told when the language changes.
class ILocalizedText {
public:
    virtual void UpdateText() = 0;

protected:
    virtual ~ILocalizedText() = default;
};

} // namespace Zelk

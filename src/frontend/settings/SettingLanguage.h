#pragma once

#include "frontend/settings/SettingControl.h"

#include <array>

namespace engine {
class Label;
}

namespace Zelk {

/// Arrows and a label over the languages. The arrows pass over a language whose interface table the game lacks, so
/// that the player is never left with a screen of bare keys.
class SettingLanguage final : public SettingControl {
public:
    static constexpr std::string_view PrefKey = "Language";
    static constexpr int MaxIndex = 4;
    static constexpr std::array<std::string_view, MaxIndex + 1> _langs = {"en", "ru", "zh", "es", "fr"};

    static void Describe(engine::Type<SettingLanguage>& type);

    /// Whether the game has the interface table of a language.
    static bool HasTables(std::string_view lang);
    /// Every text of the scene that follows the language is shown anew, inactive ones included.
    static void RefreshTexts();

    void ChangeLanguageL();
    void ChangeLanguageR();
    void Apply() override;
    void Save() override;

    std::string_view Shown() const { return _langs[static_cast<std::size_t>(_index)]; }

private:
    void OnEnable() override;
    void Step(int direction);
    void ShowName() const;

    Ref<engine::Label> _langText;
    int _index = 0;
};

} // namespace Zelk

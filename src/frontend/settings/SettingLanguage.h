#pragma once

#include "frontend/settings/SettingControl.h"

#include <array>

namespace engine {
class Label;
}

namespace Zelk {

/// Arrows and a label over the languages, each of which has every text of the game.
class SettingLanguage final : public SettingControl {
public:
    static constexpr std::string_view PrefKey = "Language";
    static constexpr int MaxIndex = 4;
    static constexpr std::array<std::string_view, MaxIndex + 1> _langs = {"en", "ru", "zh", "es", "fr"};

    static void Describe(engine::Type<SettingLanguage>& type);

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

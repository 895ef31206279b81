/*
 * Lets the player step through five language codes and applies the choice to the running game. The
 * arrows move only an index and redraw its name; Apply switches the localization, refreshes the
 * scene's texts and tells the game, and Save stores the language in force by then.
 */
#include "frontend/settings/SettingLanguage.h"

#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view LanguageNameStem = "settings.language.";

} // namespace

void SettingLanguage::Describe(engine::Type<SettingLanguage>& type)
{
    type.Extends<SettingControl>()
        .Field("_langText", &SettingLanguage::_langText)
        .Operation("ChangeLanguageL", &SettingLanguage::ChangeLanguageL)
        .Operation("ChangeLanguageR", &SettingLanguage::ChangeLanguageR);
}

void SettingLanguage::RefreshTexts()
{
    for (const Ref<engine::Component>& component :
         engine::Scene::FindAll<engine::Component>(engine::Search::IncludeInactive)) {
        // One destroyed earlier in this frame, or by a text refreshed before it, has nothing left to show.
        if (!component)
            continue;
        if (auto* text = dynamic_cast<ILocalizedText*>(&*component))
            text->UpdateText();
    }
}

void SettingLanguage::OnEnable()
{
    // Without a stored preference the language in force is looked up; a code that is not in the
    // list falls back to index 0, "en".
    const std::string lang = engine::Preferences::GetString(PrefKey, Localization::Language());
    const auto found = std::ranges::find(_langs, lang);
    _index = found == _langs.end() ? 0 : static_cast<int>(found - _langs.begin());
    ShowName();
}

void SettingLanguage::ShowName() const
{
    if (_langText)
        _langText->SetText(Localization::Localize(std::string(LanguageNameStem) + std::string(Shown())));
}

void SettingLanguage::Step(int direction)
{
    const int count = MaxIndex + 1;
    // The second remainder wraps negative results, as C++ keeps the sign: from 0 a step of -1
    // gives (-1 + 5) % 5 = 4, and from 4 a step of 1 gives 0.
    _index = ((_index + direction) % count + count) % count;
    ShowName();
}

void SettingLanguage::ChangeLanguageL()
{
    Step(-1);
}

void SettingLanguage::ChangeLanguageR()
{
    Step(1);
}

void SettingLanguage::Apply()
{
    const std::string_view lang = Shown();
    if (lang == Localization::Language())
        return;
    Localization::Setup(lang, true);
    // This comes after Setup, as each text looks up its words again in the language now set.
    RefreshTexts();
    if (const Ref<Game>& game = Game::World())
        game->OnChangeLanguage();
    Dirty();
}

void SettingLanguage::Save()
{
    engine::Preferences::SetString(PrefKey, Localization::Language());
}

} // namespace Zelk

/*
 * Runs the credits as an endlessly rising column of rows. OnEnable hides the main menu and gathers
 * the heading, list and logo markers into one sequence of lines. Update raises the view and has
 * PlaceNext add a row whenever the view has risen far enough. `dataIndex` picks the line and wraps
 * around, while `nextStep` is the next row's height in the view and only goes down.
 */
#include "frontend/menu/CreditsHUD.h"

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view RussianLanguage = "ru";
constexpr std::string_view EnglishLanguage = "en";
constexpr std::string_view OwnHeaderStem = "UI/Credits/Header";
constexpr std::string_view OwnListStem = "UI/Credits/Credits";
constexpr std::string_view TextExtension = ".txt";

/// Cut at every line feed; empty lines stay, as empty rows.
void AppendLines(std::vector<std::string>& lines, std::string_view text)
{
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        std::string_view line =
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            return;
        // After a final line feed, `begin` equals the text's length, which substr accepts and
        // answers with an empty line. So "A\r\nB\n" gives "A", "B" and an empty row.
        begin = end + 1;
    }
}

std::string_view TextOf(const Shared<engine::TextAsset>& asset)
{
    // A missing asset reads as empty text, which Lines leaves out.
    return asset ? std::string_view(asset->Text()) : std::string_view();
}

/// A language other than English may bring its own text beside the English one, as the stem followed by the
/// language in capitals ("UI/Credits/HeaderZH", "UI/Credits/CreditsRU"); without one the English text stands.
/// Russian has a header field of its own, but its list of credits is such a text too.
Shared<engine::TextAsset> OwnTextOf(std::string_view stem, std::string_view language,
                                    const Shared<engine::TextAsset>& english)
{
    // An empty language counts as English; otherwise the path would be the bare stem.
    if (language.empty() || language == EnglishLanguage)
        return english;
    const std::string path = fmt::format("{}{}", stem, engine::Text::ToUpper(language));
    const Shared<engine::TextAsset> own = ResourceManager::Load<engine::TextAsset>(path, TextExtension);
    return own ? own : english;
}

} // namespace

void CreditsHUD::Describe(engine::Type<CreditsHUD>& type)
{
    type.Field("_mainMenuAudio", &CreditsHUD::_mainMenuAudio)
        .Field("_view", &CreditsHUD::_view)
        .Field("_item", &CreditsHUD::_item)
        .Field("_itemZelkLogo", &CreditsHUD::_itemZelkLogo)
        .Field("_itemKickstarterLogo", &CreditsHUD::_itemKickstarterLogo)
        .Field("_source", &CreditsHUD::_source)
        .Field("_headerRU", &CreditsHUD::_headerRU)
        .Field("_headerEN", &CreditsHUD::_headerEN)
        .Field("_mainMenu", &CreditsHUD::_mainMenu)
        .Field("nextStep", &CreditsHUD::nextStep)
        .Operation("SetMainMenu", &CreditsHUD::SetMainMenu);
}

std::vector<std::string> CreditsHUD::Lines(std::string_view language, std::string_view headerRU,
                                           std::string_view headerEN, std::string_view source)
{
    std::vector<std::string> lines{std::string(ZelkLogoLine)};
    const std::string_view header = language == RussianLanguage ? headerRU : headerEN;
    // AppendLines turns even an empty text into one row, so an absent heading must be skipped
    // here. A missing Russian heading is not replaced by the English one.
    if (!header.empty())
        AppendLines(lines, header);
    lines.emplace_back(KickstarterLogoLine);
    if (!source.empty())
        AppendLines(lines, source);
    return lines;
}

void CreditsHUD::OnEnable()
{
    // SetMainMenu only stores the panel, so it must be called before the credits are enabled for
    // the panel to hide.
    if (_mainMenu)
        _mainMenu->SetActive(false);
    // Only the line index starts over. `nextStep` and the view's position belong together and both
    // stay, so on reopening the first line goes below the rows placed before.
    dataIndex = 0;
    const std::string& language = Localization::Language();
    // The assets that OwnTextOf returns are held until this statement ends, long enough for Lines
    // to copy their text into strings of its own.
    _data = Lines(language, TextOf(_headerRU), TextOf(OwnTextOf(OwnHeaderStem, language, _headerEN)),
                  TextOf(OwnTextOf(OwnListStem, language, _source)));
}

void CreditsHUD::OnDisable()
{
    if (_mainMenu)
        _mainMenu->SetActive(true);
}

void CreditsHUD::Update()
{
    if (!_view)
        return;
    // The menu may stand paused behind the credits, so they rise by the wall clock.
    _view->SetAnchoredPosition(_view->AnchoredPosition() +
                               Vector2(0, RiseUnitsPerSecond * engine::Time::UnscaledDeltaTime()));
    // The two logo markers are in the list even when all texts are empty, so after the wrap there
    // is a line at index 0.
    if (dataIndex >= static_cast<int>(_data.size()))
        dataIndex = 0;
    // The view must rise past the depth of the next row. With `nextStep` at -56 the row is placed
    // once y exceeds 56, and the next waits for 84, about 0.93 seconds later at 30 units a second.
    // At most one row is added per frame.
    if (_view->AnchoredPosition().y > -nextStep)
        PlaceNext();
}

void CreditsHUD::PlaceNext()
{
    const std::string& line = _data.at(static_cast<std::size_t>(dataIndex));
    // The markers are compared as whole lines, so a line of the credits text equal to one of them
    // also becomes a logo.
    const Ref<SceneObject>& original = line == ZelkLogoLine          ? _itemZelkLogo
                                       : line == KickstarterLogoLine ? _itemKickstarterLogo
                                                                     : _item;
    if (original) {
        const Ref<SceneObject> placed = engine::Instantiate(*original, &_view->GetSceneObject());
        // The copy is switched on whatever the state of the original, which can thus stay hidden
        // as a pattern.
        placed->SetActive(true);
        placed->GetTransform().SetLocalPosition(Vector3(0, nextStep, 0));
        // Only plain rows get text; a logo's copy keeps what it was made with.
        if (original == _item) {
            if (const Ref<engine::Label> label = placed->GetComponentInChildren<engine::Label>())
                label->SetText(line);
        }
    }
    // Both advance even if no original was set. The line then leaves a gap of 28 units, and the
    // list does not get stuck on it.
    ++dataIndex;
    nextStep -= LineStep;
}

} // namespace Zelk

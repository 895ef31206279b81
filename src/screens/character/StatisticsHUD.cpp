/*
 * Opens and closes the statistics window with its sounds, and gives the lists their shared way of
 * adding and clearing lines. The sounds hang on the object being enabled and disabled, so they
 * play however it is switched. A list copies its template label under the content object for each
 * line.
 */
#include "screens/character/StatisticsHUD.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

#include <utility>
#include <vector>

namespace Zelk {

void StatisticsHUD::Describe(engine::Type<StatisticsHUD>& type)
{
    type.Field("_soundOpen", &StatisticsHUD::_soundOpen)
        .Field("_soundClose", &StatisticsHUD::_soundClose)
        .Field("_menuForm", &StatisticsHUD::_menuForm)
        .Operation("Close", &StatisticsHUD::Close);
}

bool StatisticsHUD::IsOpen() const
{
    // Also false when a parent is inactive, even if the window's own flag is set.
    return GetSceneObject().ActiveInHierarchy();
}

void StatisticsHUD::Close()
{
    // Switching the object off leads to OnDisable, which plays the closing sound, so none is
    // played here.
    GetSceneObject().SetActive(false);
    if (_menuForm)
        _menuForm->SetActive(true);
}

void StatisticsHUD::OnEnable()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_soundOpen);
}

void StatisticsHUD::OnDisable()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_soundClose);
}

// ----- StatisticBaseHUD

void StatisticBaseHUD::Describe(engine::Type<StatisticBaseHUD>& type)
{
    type.Field("_template", &StatisticBaseHUD::_template).Field("_content", &StatisticBaseHUD::_content);
}

void StatisticBaseHUD::Clear()
{
    if (!_content)
        return;
    // The template may itself lie under the content; it is left in place, or later lines would
    // have nothing to copy.
    const SceneObject* kept = _template ? &_template->GetSceneObject() : nullptr;
    std::vector<Ref<SceneObject>> lines = _content->Children();
    std::erase_if(lines, [kept](const Ref<SceneObject>& line) { return line.Get() == kept; });
    // Detached at once, so that lines added next are the only children.
    for (const Ref<SceneObject>& line : std::ranges::reverse_view(lines))
        engine::Destroy(line);
    for (const Ref<SceneObject>& line : lines)
        line->SetParent(nullptr);
}

void StatisticBaseHUD::AddElement(const std::string& text)
{
    if (!_template || !_content)
        return;
    const Ref<engine::Label> line = engine::Instantiate(*_template, _content);
    if (!line)
        return;
    // The template may be kept inactive, so the copy is switched on explicitly.
    line->GetSceneObject().SetActive(true);
    line->SetText(text);
}

void StatisticBaseHUD::AddLine(std::string_view key, const engine::FormatArgument& value)
{
    AddElement(engine::Text::Format(Localization::Localize(key), value));
}

} // namespace Zelk

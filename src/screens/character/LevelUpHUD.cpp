/*
 * Polls the game on each update for a level not yet taken and switches the notice's object on or
 * off to match. The watcher decides when; the notice keeps no state beyond its object's active
 * flag.
 */
#include "screens/character/LevelUpHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

void LevelUpHUD::Describe(engine::Type<LevelUpHUD>& type)
{
    type.Operation("Show", &LevelUpHUD::Show).Operation("Hide", &LevelUpHUD::Hide);
}

void LevelUpHUD::Show()
{
    // The watcher calls this on each update while a level is pending, so without the check the
    // sound would start over each time.
    if (IsShow())
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(hud->m_Sounds.m_LevelUp);
    GetSceneObject().SetActive(true);
}

void LevelUpHUD::Hide()
{
    GetSceneObject().SetActive(false);
}

bool LevelUpHUD::IsShow() const
{
    return GetSceneObject().ActiveSelf();
}

void LevelUpWatcher::Describe(engine::Type<LevelUpWatcher>& type)
{
    type.Field("_notice", &LevelUpWatcher::_notice);
}

void LevelUpWatcher::Update()
{
    const Ref<Game>& game = Game::World();
    if (!_notice || !game)
        return;
    if (game->HasLevelUp())
        _notice->Show();
    else if (_notice->IsShow())
        _notice->Hide();
}

} // namespace Zelk

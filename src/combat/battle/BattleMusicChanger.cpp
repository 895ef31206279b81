/*
 * Swaps the HUD's battle clip for newMusic while the component is enabled and puts the saved clip
 * back on disable.
 */
#include "combat/battle/BattleMusicChanger.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

void BattleMusicChanger::Describe(engine::Type<BattleMusicChanger>& type)
{
    type.Field("newMusic", &BattleMusicChanger::newMusic);
}

void BattleMusicChanger::OnEnable()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    // Without a valid clip to save, the swap is skipped as well, since OnDisable would have
    // nothing to put back.
    if (!hud || !hud->m_Sounds.m_Battle.IsValid())
        return;
    buMusic = hud->m_Sounds.m_Battle;
    hud->m_Sounds.m_Battle = newMusic;
}

void BattleMusicChanger::OnDisable()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    if (buMusic.IsValid() && hud)
        hud->m_Sounds.m_Battle = buMusic;
}

} // namespace Zelk

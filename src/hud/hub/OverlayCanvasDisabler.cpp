/*
 * Ties the HUD's overlay and floating-text canvases to this component's enabled state, off on
 * enable and on again on disable, and does nothing without a HUD.
 */
#include "hud/hub/OverlayCanvasDisabler.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

void OverlayCanvasDisabler::Describe(engine::Type<OverlayCanvasDisabler>&) {}

void OverlayCanvasDisabler::OnEnable()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->GetLockCanvas(false);
}

void OverlayCanvasDisabler::OnDisable()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->GetLockCanvas(true);
}

} // namespace Zelk

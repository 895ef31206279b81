/*
 * Ties the blur and an entry on the canvas stack to the enabling of a component, with one flag
 * keeping the two steps paired.
 */
#include "hud/hub/BlurActivator.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk::UI {

void BlurActivator::Describe(engine::Type<BlurActivator>& type)
{
    type.Field("_canvasToEnableDisableKind", &BlurActivator::_canvasToEnableDisableKind)
        .Operation("Deactivate", &BlurActivator::Deactivate);
}

void BlurActivator::OnEnable()
{
    // An activation while the push is still held (the component enabled again on an active object) holds no second.
    if (!_isDiactivated)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    // Cleared before the blur is set, so that a Deactivate coming from its callback is not
    // ignored.
    _isDiactivated = false;
    hud->SetBlur(true, Action<>(this, &BlurActivator::Deactivate), true);
    hud->GetCanvasesStackedSwitcher().Push(_canvasToEnableDisableKind);
}

void BlurActivator::OnDisable()
{
    Deactivate();
}

void BlurActivator::Deactivate()
{
    if (_isDiactivated)
        return;
    // Set before the object is switched off, because that can run OnDisable and come back here;
    // the second call then returns at once.
    _isDiactivated = true;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud)
        hud->GetCanvasesStackedSwitcher().Pop(_canvasToEnableDisableKind);
    GetSceneObject().SetActive(false);
    if (hud)
        hud->SetBlur(false, nullptr, true);
}

} // namespace Zelk::UI

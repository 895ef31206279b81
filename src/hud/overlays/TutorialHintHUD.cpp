/*
 * Ties a hint's activation to the world HUD: enabling hands over a wait state and turns the blur
 * on, and disabling turns only the blur off, as the wait state watches the popup for itself.
 */
#include "hud/overlays/TutorialHintHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"

namespace Zelk {

void TutorialHintHUD::Describe(engine::Type<TutorialHintHUD>& type)
{
    type.Field("_enableGlobalBlur", &TutorialHintHUD::_enableGlobalBlur);
}

void TutorialHintHUD::OnEnable()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    hud->SetWaitState(MakeShared<ShowHintState>(&GetSceneObject()));
    if (_enableGlobalBlur)
        hud->SetBlur(true, nullptr, true);
}

void TutorialHintHUD::OnDisable()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && _enableGlobalBlur)
        hud->SetBlur(false, nullptr, true);
}

void TutorialHintHUD::ShowHintState::Update()
{
    if (requestClose) {
        RemoveHint();
        Finish();
        return;
    }
    // Closing takes two updates: this one sets the flag, the next destroys the popup and finishes.
    if (!_popup || !_popup->ActiveInHierarchy())
        requestClose = true;
}

void TutorialHintHUD::ShowHintState::RemoveHint()
{
    if (_popup)
        engine::Destroy(std::exchange(_popup, nullptr));
}

} // namespace Zelk

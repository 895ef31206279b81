/*
 * Shows a target's remaining hit points in an element borrowed from the HUD's pool. Each call of
 * InvalidateTargetInfo decides from the damage, the player and the camera whether the element
 * should be visible, then borrows, updates or gives it back. A non-null _targetInfo is the element
 * this component holds, and destruction returns it.
 */
#include "foundation/entities/TargetableComponent.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "hud/overlays/TargetInfoPool.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

/// Bars show over targets closer than 50 units to the camera's look-at point.
constexpr float TargetInfoRangeSquared = 2500;

bool ShowsTargetInfo(const Vector3& position, int hitPoints, int damage)
{
    const Ref<Game>& game = Game::World();
    if (damage >= hitPoints || !game)
        return false;
    const Ref<PlayerControl> player = game->Player();
    const Ref<CameraControl>& camera = game->cameraControl();
    // Comparing squares avoids a root: a target 48 units away gives 2304 and shows, one at 50
    // gives 2500 and does not.
    return player && player->HasManualTarget() && camera &&
           engine::SqrMagnitude(camera->GetLookAtPostion() - position) < TargetInfoRangeSquared;
}

Ref<TargetInfoPool> TargetInfoPoolOfHUD()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD>& hud = game ? game->HUD() : Ref<PlayerHUD>();
    return hud ? hud->GetTargetInfoPool() : nullptr;
}

} // namespace

void TargetableComponent::InvalidateTargetInfo(int hitPoints, int damage)
{
    if (hitPoints <= 0)
        return;
    const Vector3 position = GetTransform().Position();
    if (!ShowsTargetInfo(position, hitPoints, damage)) {
        if (_targetInfo) {
            // CleanTargetInfo clears the reference, so Free has to come first.
            _targetInfo->Free();
            CleanTargetInfo();
        }
        return;
    }
    // ShowsTargetInfo has just answered true, so the world and the player exist.
    const Ref<PlayerControl> player = Game::World()->Player();
    if (!_targetInfo) {
        const Ref<TargetInfoPool> pool = TargetInfoPoolOfHUD();
        _targetInfo = pool ? pool->GetFreeTargetInfo() : nullptr;
        if (!_targetInfo)
            return;
        // The mode is chosen only on borrowing; a later change of alertness shows once a new
        // element is taken.
        const auto mode = player->HasAlertness() ? TargetInfoHUD::Mode::HPBar : TargetInfoHUD::Mode::ObjectHP;
        _targetInfo->Init(mode, hitPoints, 0, PlayerHUD::DefaultTargetInfoEnemyColor);
    }
    // With 40 hit points and 15 damage this is 25. It is at least 1, since damage that reaches the
    // hit points was turned away above.
    _targetInfo->SetHP(hitPoints - damage);
    if (const Ref<CharacterComponent> character = player->GetCharacterComponent())
        _targetInfo->SetCTH(character->ChanceToHit(*this, 0, false));
    _targetInfo->SetTargetPosition(position);
}

void TargetableComponent::CleanTargetInfo()
{
    if (!_targetInfo)
        return;
    // When the HUD or its pool is already gone, the reference is simply dropped.
    if (const Ref<TargetInfoPool> pool = TargetInfoPoolOfHUD())
        pool->Release(_targetInfo);
    _targetInfo = nullptr;
}

void TargetableComponent::OnDestroy()
{
    EntityComponent::OnDestroy();
    CleanTargetInfo();
}

} // namespace Zelk

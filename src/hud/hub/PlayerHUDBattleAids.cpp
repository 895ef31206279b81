/*
 * Forwards the battle buttons to the player's control or character and drives the aids drawn over
 * the fight: the chance-to-hit label, the blast disc with its throw arc, blood sprays and the scan
 * wave. The button handlers fetch the game anew on each call and do nothing when a link to the
 * character is missing. The aids are optional and tested before use, while the state beside them
 * is recorded even without a widget. A blast radius has to be set before its position, because
 * placing it derives the valid flag from the radius stored at that moment.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/effects/Blood.h"
#include "combat/effects/ScreenEffects.h"
#include "combat/input/InputManager.h"
#include "combat/overlays/LineMeshes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// Where the chance to hit stands beside the point, in pixels: nearer while it follows a target.
constexpr Vector3 TrackedBthOffset{40.0f, 60.0f, 0.0f};
constexpr Vector3 BthOffset{60.0f, 100.0f, 0.0f};
/// The disc's scale for each cell of the blast's radius.
constexpr float DiscScalePerCell = 3.0f;
/// The throw ends a little above the ground.
constexpr Vector3 TrajectoryEndLift{0.0f, 1.0f, 0.0f};
/// The longer the throw, the steeper its arc falls onto the end.
constexpr float ArcFall = 0.1f;

/// The player's character while the player may act on it with the battle's turn in mind.
Ref<CharacterComponent> ReadyPlayerCharacter()
{
    // A null result covers no game, no input being awaited, no character and a pending animation
    // alike, so callers test only the pointer.
    const Ref<Game>& game = Game::World();
    if (!game || !game->WaitInput(true))
        return nullptr;
    const Ref<CharacterComponent> character = Game::PlayerCharacter();
    return character && !character->WaitsForAnimation() ? character : nullptr;
}

} // namespace

// The character's shot mode picks the action. Clearing a jam or reloading goes through the
// readiness check; in the other modes the click switches the manual target without that check.
void PlayerHUD::OnWeaponClick()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    if (!character)
        return;
    switch (character->GetCharacter()->GetShotMode()) {
    case ShotMode::Jam:
        if (ReadyPlayerCharacter())
            player->TryJamFixWeapon();
        break;
    case ShotMode::Reload:
        if (ReadyPlayerCharacter())
            player->TryReloadWeapon();
        break;
    default:
        // A click while the SelectTarget key is held leaves the manual target as it is.
        if (!InputManager::GetKey(InputManager::Action::SelectTarget))
            player->SwitchManualTarget();
        break;
    }
}

void PlayerHUD::SwitchManualTarget()
{
    const Ref<Game>& game = Game::World();
    if (const Ref<PlayerControl> player = game ? game->Player() : nullptr)
        player->SwitchManualTarget();
}

void PlayerHUD::ReloadWeapon()
{
    if (const Ref<CharacterComponent> character = ReadyPlayerCharacter())
        character->ReloadWeapon(false);
}

void PlayerHUD::SkipTurn()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    // The character was reached through the game, so a non-null character implies a non-null game
    // for the battle() calls here and below.
    if (!character || _waitState || !game->battle().IsOwnTurn(*character))
        return;
    // The player's skip comes first, before NextTurn moves the battle on.
    player->SkipTurn(true);
    game->battle().NextTurn();
}

void PlayerHUD::ShowBTH(const Vector3& screenPosition, const std::string& text, bool trackTarget)
{
    _trackTarget = trackTarget;
    if (!_bthText)
        return;
    _bthText->SetEnabled(true);
    _bthText->GetTransform().SetPosition(screenPosition + (trackTarget ? TrackedBthOffset : BthOffset));
    _bthText->SetText(text);
}

void PlayerHUD::HideBTH()
{
    _trackTarget = false;
    if (_bthText)
        _bthText->SetEnabled(false);
}

void PlayerHUD::SetDamageRadius(int radius)
{
    // Only zero clears the valid flag here; a radius above zero becomes valid with the next
    // position. A radius of 4 cells gives the disc a scale of 12.
    _damageRadiusValue = radius;
    if (radius == 0)
        _damageRadiusValid = false;
    if (_damageRadius)
        _damageRadius->SetLocalScale(Vector3(DiscScalePerCell * static_cast<float>(radius)));
}

void PlayerHUD::SetPosDamageRadius(const Vector3& position, const Vector3& offset)
{
    _damageRadiusPos = position;
    _damageRadiusPosOffset = offset;
    _damageRadiusValid = _damageRadiusValue > 0;
}

void PlayerHUD::ShowDamageAreaAndTrajectory(const Vector3& position)
{
    if (_damageRadius)
        _damageRadius->GetSceneObject().SetActive(true);
    if (_trajectory)
        _trajectory->GetSceneObject().SetActive(true);
    _damageRadiusPos = position;
    _damageRadiusPosOffset = TrajectoryEndLift;
    _damageRadiusValid = _damageRadiusValue > 0;
    if (_damageRadius)
        _damageRadius->SetLocalPosition(_damageRadiusPos);
    if (!_trajectory)
        return;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // Without a character the arc starts at the blast point itself and spans only the end lift.
    _trajectory->trajectoryStart = player ? player->GetEyePosition() : _damageRadiusPos;
    _trajectory->trajectoryEnd = _damageRadiusPos + _damageRadiusPosOffset;
    const Vector3 throwLine = _trajectory->trajectoryEnd - _trajectory->trajectoryStart;
    // The dot product of the throw with itself is its squared length, so the fall grows
    // quadratically: 10 units give -10 in y, 20 units give -40.
    _trajectory->tangentEnd = Vector3(0.0f, -ArcFall * engine::Dot(throwLine, throwLine), 0.0f);
    _trajectory->Invalidate();
}

// Hides the objects only; the radius, the position and the valid flag keep their values.
void PlayerHUD::HideDamageAreaAndTrajectory()
{
    if (_damageRadius)
        _damageRadius->GetSceneObject().SetActive(false);
    if (_trajectory)
        _trajectory->GetSceneObject().SetActive(false);
}

void PlayerHUD::ShowHitBlood(const Vector3& position, const Quaternion& rotation, int damage, bool crit, int bloodType)
{
    if (!GameSettings::Blood || !_blood)
        return;
    const Shared<engine::Template> effect =
        _blood->GetHitByDamage(damage, crit, static_cast<CreatureProto::BloodType>(bloodType));
    if (!effect)
        return;
    const Ref<SceneObject> spray = engine::Instantiate(*effect, &_blood->GetSceneObject());
    if (spray) {
        spray->GetTransform().SetPosition(position);
        spray->GetTransform().SetRotation(rotation);
    }
}

void PlayerHUD::ShowScan(float radius, float alpha, const Vector3& center)
{
    if (!_scanEffect)
        return;
    // The wave gets its values before it is shown, so it does not appear with those of the
    // previous scan.
    _scanEffect->Radius = radius;
    _scanEffect->Position = center;
    _scanEffect->WaveAlpha = alpha;
    _scanEffect->SetVisible(true);
}

void PlayerHUD::HideScan()
{
    if (_scanEffect)
        _scanEffect->SetVisible(false);
}

} // namespace Zelk

/*
 * Runs the part of player control that repeats all the time: it mirrors the player's transform,
 * refreshes overlays, applies stick movement and turns the pointer into a selected entity.
 * OnUpdate handles the state and the overlays, while OnGUI goes through ProcessSelection to
 * RayCast and then ProcessCandidate, which selects the entity, opens a menu or aims at it. The two
 * paths share the manual target, the pending target `_targetable` and `autoSelection`. RayCast is
 * more than a query, since it also moves the manual target when the ray meets ground. Which of
 * several hits wins is decided by PlayerRules.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/control/PlayerRules.h"
#include "combat/input/InputManager.h"
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Joystick.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/utils/ProxyComponent.h"
#include "game/Game.h"
#include "game/world/AutoOverlap.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/AimMenuHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/overlays/MovePointHUD.h"
#include "hud/uikit/UIHelper.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "screens/dialog/DialogHUD.h"

#include <limits>

namespace Zelk {

namespace {

constexpr float PickFarthest = 999.0f;
// Stands in for the pick's distance when nothing was picked. It lies below the distance of a hit,
// so the cover test at the end of RayCast fails and the empty pick is returned as it is.
constexpr float NoBestDistance = -999.0f;
constexpr float HeadLookNearest = 0.5f;
constexpr float HeadLookClampDistance = 6.0f;
const Vector3 TargetLift{0, 1, 0};
const Vector3 ObjectLookLift{0, 2, 0};
constexpr std::string_view NightVisionEffect = "NightVision";

bool PickingInBattle()
{
    const Ref<Game>& game = Game::World();
    return game && game->battle().mInBattle;
}

// Whatever is not keyboard and mouse counts as a pad, so a new input type would take the pad's
// paths without further changes.
bool IsGamepad()
{
    return InputManager::inputType != InputType::KeyMouse;
}

bool DialogOpen(const PlayerHUD* hud)
{
    return hud && hud->Dialog() && hud->Dialog()->IsOpen();
}

bool ContextMenuShown(const PlayerHUD* hud)
{
    return hud && hud->ContextMenu() && hud->ContextMenu()->InContextMenu();
}

bool AimMenuShown(const PlayerHUD* hud)
{
    return hud && hud->aimMenu && hud->aimMenu->IsShown();
}

void ShowMovePoint(const Ref<MovePointHUD>& point, bool show)
{
    if (point)
        point->SetActive(show);
}

// Things that are not characters keep the default flags, so only their distance counts. The loot
// flag may also be set for a living character, but PickReplaces reads it only when the best pick
// is a body.
PlayerRules::PickCandidate DescribeHit(EntityComponent& entity, float distance)
{
    PlayerRules::PickCandidate candidate;
    candidate.distance = distance;
    if (const auto* character = dynamic_cast<CharacterComponent*>(&entity)) {
        candidate.character = true;
        candidate.alive = !character->IsDead();
        const Shared<Character> record = character->GetCharacter();
        candidate.hasLoot = record && !record->GetInventory().IsEmpty();
    }
    return candidate;
}

} // namespace

// Static, so the remembered state is shared by all PlayerControl objects and outlives each of
// them.
bool PlayerControl::_nightVision = false;

// RayCast compares the result for equality with an object's layer, so it is used as a layer number
// and not as a set of bits. The lookup runs on the first call only; the static keeps the answer.
int PlayerControl::TERRAIN_LAYER_MASK()
{
    static const int layer = engine::Layers::Find("Terrain");
    return layer;
}

int PlayerControl::LEVEL_LAYER_MASK()
{
    static const int layer = engine::Layers::Find("Level");
    return layer;
}

// The transform mirrors run first and need no character. From the character check on, `player` is
// used without a test, because a character can only have come from a player component that is set.
void PlayerControl::OnUpdate()
{
    CheckPosition();
    CheckRotation();
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!LockInput && !player->IsDead())
        UpdateMovePoint();
    const bool waiting = hud && hud->HasWaitState();
    if (hud && hud->cellMarker) {
        // A manual or pending target turns the cell to the battle colour, but a waiting HUD forces
        // the move colour whatever is targeted.
        const bool move = (!HasManualTarget() && !_targetable) || waiting;
        hud->cellMarker->SetCellColor(move ? UI::CellMarker::MOVE_CELL : UI::CellMarker::BATTLE_CELL);
    }
    // ProcessSelection clears the selection whenever no menu is up, so the pending target has to
    // be selected again here to stay marked.
    if (_targetable && _selection)
        _selection->Select(*_targetable);
    // With no area to show, this call switches the action point cost on. The ShowApCost call below
    // must therefore come later, or the cost would stay visible while a target is chosen.
    UpdateAreaPreview(*character);
    if (hud) {
        const bool targeting = HasManualTarget() || _targetable;
        if (hud->cellMarker)
            hud->cellMarker->ShowApCost(!targeting);
        if (targeting)
            ShowMovePoint(hud->highlightedMovePoint, false);
    }
    UpdateNightVision(*character);
    if (IsGamepad()) {
        if (!character->InBattle() && !HasManualTarget()) {
            // The pad picks what it faces only outside battle and without a manual target.
            // Otherwise a leftover pick has to be dropped, because ProcessSelection and
            // ProcessInput let `autoSelection` override what the ray found.
            ProcessAutoSelection();
        } else if (autoSelection) {
            autoSelection = nullptr;
            if (_selection)
                _selection->ClearSelection();
        }
    }
    if (hud && hud->JoystickInput)
        player->SetDirectionalMove(hud->JoystickInput->Horizontal(), hud->JoystickInput->Vertical());
    // A gamepad's left stick walks as the stick on the screen does, and stops when it is let go; the screen's stick
    // wins while it is held.
    if (IsGamepad() && !(hud && hud->JoystickInput && hud->JoystickInput->Direction() != Vector2(0)))
        player->SetDirectionalMove(InputManager::GetAxis(InputManager::GamepadAxis::LeftStickX),
                                   InputManager::GetAxis(InputManager::GamepadAxis::LeftStickY));
    // Tested after both sticks have been read: a direction from either one cancels the path being
    // walked, so the path and the stick do not steer together.
    if (player->HasPath() && player->HasDirectionalMove())
        Stop(true);
    if (_selection)
        _selection->Update();
}

// Keeps the marker on the last node of the current path, so it follows a changed path and goes
// away once the path is empty or a dialog opens. The emptiness test also guards the `back()` call.
// The caller must have checked that there is a player.
void PlayerControl::UpdateMovePoint()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || !hud->approvedMovePoint)
        return;
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    if (player->Path().empty() || DialogOpen(hud.Get())) {
        hud->approvedMovePoint->SetActive(false);
        return;
    }
    hud->approvedMovePoint->SetPosition(player->Path().back().GetPosition());
    hud->approvedMovePoint->SetActive(true);
}

// Shows the blast radius, the trajectory and the chance to hit for a weapon that is thrown or has
// splash damage. Anything else, or not aiming, hides them all and sets the radius to zero.
void PlayerControl::UpdateAreaPreview(const Character& character)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    const Shared<Weapon> weapon = character.GetWeapon();
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    const bool waiting = hud->HasWaitState();
    // Outside battle only a manual target counts as aiming. In battle a pending target does too,
    // unless the HUD is waiting.
    const bool aiming = HasManualTarget() || (PickingInBattle() && _targetable && !waiting);
    const bool area = proto && (proto->GetMode(character.GetShotMode()).ModeType == WeaponProto::ModeType::Throw ||
                                proto->HasSplashDamage());
    if (!aiming || !area) {
        hud->HideDamageAreaAndTrajectory();
        hud->SetDamageRadius(0);
        if (hud->cellMarker)
            hud->cellMarker->ShowApCost(true);
        hud->HideBTH();
        return;
    }
    const CharacterComponent& player = *GetCharacterComponent();
    // Each perk is tied to one damage type, so at most one of the two flags is true for a given
    // weapon.
    const bool explosionPerk = proto->DamageType == DamageTypeParam::Explosion && player.HasPerk(Perk::SP_Dynamit);
    const bool firePerk = proto->DamageType == DamageTypeParam::Fire && player.HasPerk(Perk::SP_Fire);
    hud->SetDamageRadius(PlayerRules::AreaRadius(proto->DamageRadius, explosionPerk, firePerk));
    const Ref<UI::CellMarker>& marker = hud->cellMarker;
    if (!marker)
        return;
    const std::optional<Node>& aimedAt = marker->TargetNode();
    if (!aimedAt || AimMenuShown(hud.Get()))
        return;
    hud->ShowDamageAreaAndTrajectory(aimedAt->GetPosition());
    marker->ShowApCost(false);
    const Shared<ManualTarget> target = marker->GetNodeAsTargetable();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // The chance is drawn at the aimed cell only while no character is pending.
    if (target && !_targetable && camera)
        hud->ShowBTH(camera->WorldToScreenPoint(target->TargetPosition()), MakeStringCTH(*target), false);
    else
        hud->HideBTH();
}

// The cap must be both enabled and carry the perk. Without a cap the effect is ended on the next
// update, and only if it was on.
void PlayerControl::UpdateNightVision(const Character& character)
{
    if (const Shared<Uniform>& cap = character.Cap) {
        const Shared<UniformProto> proto = cap->Prototype();
        EnableNightVision(cap->Enabled() && proto && proto->HasPerk(UniformPerk::NightVision));
    } else if (_nightVision) {
        EnableNightVision(false);
    }
}

void PlayerControl::CheckPosition()
{
    if (const Ref<CharacterComponent>& player = GetCharacterComponent())
        Position.Set(player->GetTransform().Position());
}

void PlayerControl::CheckRotation()
{
    if (const Ref<CharacterComponent>& player = GetCharacterComponent())
        Rotation.Set(player->GetTransform().EulerAngles());
}

// The early return pairs the calls: the effect is begun once and ended once, however often the
// same state is asked for. Both calls must use the same effect name.
void PlayerControl::EnableNightVision(bool nightVision)
{
    if (nightVision == _nightVision)
        return;
    const Ref<Game>& game = Game::World();
    if (const Ref<CameraControl> camera = game ? game->cameraControl() : nullptr) {
        if (nightVision)
            camera->BeginPostprocess(std::string(NightVisionEffect));
        else
            camera->EndPostprocess(std::string(NightVisionEffect));
    }
    _nightVision = nightVision;
}

// The object's own entity comes first. A proxy lets a collider on another object stand for the
// entity it links to. Null means plain scenery.
Ref<EntityComponent> PlayerControl::GetEntityFromObject(const SceneObject& object)
{
    if (Ref<EntityComponent> entity = object.GetComponent<EntityComponent>())
        return entity;
    if (const Ref<ProxyComponent> proxy = object.GetComponent<ProxyComponent>())
        return proxy->link();
    return nullptr;
}

// Returns the best entity on the ray. `hitDist` goes both in and out: the caller sets it to a far
// limit, and it is only ever lowered, to the nearest solid hit that has no entity. If it comes
// back unchanged, no such hit was nearer than the limit.
Ref<EntityComponent> PlayerControl::RayCast(const engine::Ray& ray, float& hitDist, bool skipSelf)
{
    std::span<const engine::RaycastHit> hits;
    const int count = Game::PhysicsRaycast(ray, hits);
    Ref<EntityComponent> best;
    std::optional<PlayerRules::PickCandidate> bestHit;
    float coverDist = PickFarthest;
    bool covered = false;
    const bool inBattle = PickingInBattle();
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    for (const engine::RaycastHit& hit : hits.first(static_cast<std::size_t>(count))) {
        if (!hit.collider)
            continue;
        const SceneObject& object = hit.collider->GetSceneObject();
        const Ref<EntityComponent> entity = GetEntityFromObject(object);
        const int layer = object.Layer();
        // HasManualTarget guards the call, because TakeHitOnGround uses `_manualTarget` without a
        // test. This happens before the entity checks, so the aim point moves even if the ray ends
        // up picking something.
        if ((layer == TERRAIN_LAYER_MASK() || layer == LEVEL_LAYER_MASK()) && HasManualTarget())
            TakeHitOnGround(hit);
        // Outside battle a zone that reports an overlap hides what lies behind it. `covered` stays
        // set for the rest of the loop, so zones met later on the ray count towards the nearest
        // cover distance as well.
        if (!inBattle) {
            if (const Ref<AutoOverlap> zone = object.GetComponent<AutoOverlap>()) {
                covered |= zone->OverlapInsideObjects();
                if (covered)
                    coverDist = std::min(coverDist, hit.distance);
            }
        }
        if (!entity) {
            // Triggers without an entity let the ray through. Solid scenery limits `hitDist` but
            // does not by itself rule out an entity farther along the ray.
            if (!hit.collider->IsTrigger())
                hitDist = std::min(hitDist, hit.distance);
            continue;
        }
        if (skipSelf && player && &*entity == static_cast<EntityComponent*>(&*player))
            continue;
        const PlayerRules::PickCandidate candidate = DescribeHit(*entity, hit.distance);
        if (PlayerRules::PickReplaces(bestHit, candidate)) {
            best = entity;
            bestHit = candidate;
        }
    }
    const float bestDist = bestHit ? bestHit->distance : NoBestDistance;
    // With cover at 8, an entity at 12 is refused, since 8 is less than 12, while an entity at 5
    // is kept.
    if (covered && coverDist < bestDist)
        return nullptr;
    return best;
}

void PlayerControl::TakeHitOnGround(const engine::RaycastHit& hit)
{
    _manualTarget->SetTargetPosition(hit.point);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->SetPosDamageRadius(hit.point, Vector3(0));
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    if (!player)
        return;
    const Vector3 look = _manualTarget->TargetPosition() + TargetLift;
    // Up to LOOK_TO_ROTATE_TIME_SEC after the target's last update only the head follows it. Past
    // that the head look is ended first, and the player turns to the point with LookAt.
    if (engine::Time::Now() - _manualTarget->LastUpdateTime() > LOOK_TO_ROTATE_TIME_SEC) {
        player->EndHeadLook();
        player->LookAt(look, false);
    } else {
        HeadLookAt(look, true);
    }
}

void PlayerControl::OnGUI()
{
    ProcessSelection();
}

// An open context or aim menu returns before anything is cleared, so the selection made for that
// menu stays while it is up.
void PlayerControl::ProcessSelection()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (ContextMenuShown(hud.Get()) || AimMenuShown(hud.Get()))
        return;
    // Cleared ahead of the remaining exits, so that a pointer over the UI, a modal, a dialog, a
    // dead player or the lack of a touch leaves nothing selected.
    if (_selection)
        _selection->ClearSelection();
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    if (!player)
        return;
    const bool dead = player->IsDead();
    if (PickingInBattle() && !dead && hud)
        ShowMovePoint(hud->highlightedMovePoint, false);
    if (UI::Utils::UIHelper::IsPointerOverUI() || (hud && hud->HasModal()) || DialogOpen(hud.Get()) || dead ||
        engine::Input::TouchCount() == 0)
        return;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::Touches().front().position);
    float hitDist = PickFarthest;
    // The ray is cast even when `autoSelection` will replace its result, because RayCast also
    // moves the manual target.
    Ref<EntityComponent> candidate = RayCast(ray, hitDist, true);
    if (autoSelection)
        candidate = autoSelection;
    if (candidate)
        ProcessCandidate(*candidate);
}

// Characters are handled first and do not have to pass CanUse. For the rest, a manual target
// suppresses the menus: an interactive object is then looked at, while lockers and other items do
// nothing.
void PlayerControl::ProcessCandidate(EntityComponent& candidate)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    if (!player)
        return;
    if (auto* character = dynamic_cast<CharacterComponent*>(&candidate)) {
        if (_selection)
            _selection->Select(*character);
        // A body opens its menu in whatever mode. A living character does so here only if it is no
        // enemy, nothing is being aimed and there is no battle.
        if (character->IsDead() || (!character->IsEnemy(*player) && !HasManualTarget() && !PickingInBattle())) {
            ShowCharacterContextMenu(*character);
            return;
        }
        if (AimMenuShown(hud.Get()))
            return;
        if (hud)
            hud->SetPosDamageRadius(character->GetTransform().Position(), TargetLift);
        HeadLookAt(character->GetEyePosition(), false);
        // Without a manual target, a character that is not an enemy gets this far only in battle,
        // and then only a team mate is given a menu.
        if (!HasManualTarget() && character->IsTeamMate())
            ShowCharacterContextMenu(*character);
        return;
    }
    if (!candidate.CanUse())
        return;
    const Vector3 position = candidate.GetTransform().Position();
    if (auto* interactive = dynamic_cast<InteractiveComponent*>(&candidate)) {
        if (HasManualTarget()) {
            if (hud)
                hud->SetPosDamageRadius(position, TargetLift);
            HeadLookAt(position + ObjectLookLift, false);
        } else if (!player->HasAttackTarget()) {
            ShowInteractiveContextMenu(*interactive);
        }
    } else if (auto* locker = dynamic_cast<LockerComponent*>(&candidate)) {
        if (!HasManualTarget() && !player->HasAttackTarget())
            ShowLockerContextMenu(*locker);
    } else if (!HasManualTarget()) {
        ShowItemContextMenu(candidate);
    }
    if (!HasManualTarget() && _selection)
        _selection->SelectEntity(candidate);
}

// The head follows a point only while aiming by hand outside battle; in other cases the call does
// nothing. Points within HeadLookNearest are ignored too.
void PlayerControl::HeadLookAt(Vector3 pos, bool clamp)
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    if (!player || !HasManualTarget() || PickingInBattle())
        return;
    const Vector3 from = player->GetTransform().Position();
    const float distance = engine::Distance(pos, from);
    if (distance <= HeadLookNearest)
        return;
    // Pushes a near point outwards on the ground plane and keeps its height, which flattens the
    // line of sight. With the player at the origin, (3, 1, 0) becomes (6, 1, 0).
    if (clamp && distance < HeadLookClampDistance) {
        const Vector3 direction = engine::Normalized(Vector3(pos.x - from.x, 0, pos.z - from.z));
        const Vector3 pushed = from + direction * HeadLookClampDistance;
        pos.x = pushed.x;
        pos.z = pushed.z;
    }
    player->BeginHeadLook(pos);
}

// A pad has no pointer, so the target's place on the screen stands in for it, or zero without a
// camera. With keyboard and mouse `targetPos` is ignored.
Vector3 PlayerControl::GetInputPosition(const Vector3& targetPos) const
{
    if (IsGamepad()) {
        const Ref<engine::Camera> camera = engine::Camera::Main();
        return camera ? camera->WorldToScreenPoint(targetPos) : Vector3(0);
    }
    const Vector2 pointer = engine::Input::MousePosition();
    return {pointer.x, pointer.y, 0};
}

// The character's own perk is enough. A team mate's perk counts only if this character is the
// player, and only while that mate is alive.
bool PlayerControl::HasAlertness() const
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    if (!player)
        return false;
    if (player->HasPerk(Perk::SP_Alertness))
        return true;
    const Ref<Game>& game = Game::World();
    if (!player->IsPlayer() || !game)
        return false;
    for (const Ref<CharacterComponent>& mate : game->GetAllTeamMates()) {
        if (mate && !mate->IsDead() && mate->HasPerk(Perk::SP_Alertness))
            return true;
    }
    return false;
}

} // namespace Zelk

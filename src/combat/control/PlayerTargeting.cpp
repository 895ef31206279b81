/*
 * Turns a tap into a walk, an attack or the use of a consumable. TapGestureCallback passes an
 * ended tap to ProcessInput, which casts a ray and then either targets the picked entity or works
 * on the ground cell: one tap marks it, another on the same cell confirms it. ProcessTarget
 * branches on what the player holds, and a weapon leads through its checks to AttackStep.
 * `_targetable` keeps the character waiting for a second tap, `_manualTarget` the point aimed at
 * by hand, and the cell marker remembers the marked cell between taps.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Geometry.h"
#include "engine/core/Text.h"
#include "engine/input/GuiEvent.h"
#include "engine/input/Input.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/AimMenuHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/overlays/MovePointHUD.h"
#include "hud/uikit/UIHelper.h"
#include "rules/character/Character.h"
#include "rules/items/Consumable.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/path/Pathfinder.h"
#include "screens/dialog/DialogHUD.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr float TapFarthest = 999.0f;
/// A ray whose nearest solid hit lies beyond this met no ground.
constexpr float TapNoGround = 998.0f;
constexpr int CellCostSearchRange = 30;
/// Applying a consumable to another costs this, whatever the consumable asks.
constexpr int ConsumableApplyAP = 2;

bool TargetingInBattle()
{
    const Ref<Game>& game = Game::World();
    return game && game->battle().mInBattle;
}

bool UsesGamepad()
{
    return InputManager::inputType != InputType::KeyMouse;
}

void ClearCellMarker()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->cellMarker)
        hud->cellMarker->Clear();
}

// Uses the world without a test, so it may be called only where a game is known to exist.
void Refuse(std::string_view key)
{
    Game::World()->Msg(true, key);
}

std::string DecimalText(int value)
{
    return fmt::format("{}", value);
}

} // namespace

// Refuses the tap while the context menu is up or the pointer is over the UI. Otherwise it returns
// true in each state of the gesture, but acts only when the gesture has ended.
bool PlayerControl::TapGestureCallback(engine::Gesture& gesture)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if ((hud && hud->ContextMenu() && hud->ContextMenu()->InContextMenu()) || UI::Utils::UIHelper::IsPointerOverUI())
        return false;
    if (gesture.State() == engine::GestureState::Ended)
        ProcessInput(false, false);
    return true;
}

// True means that the tap met nothing at all or was settled by a picked character. False covers
// refused input as well as a tap that went on to a ground cell, so it does not mean that nothing
// happened.
bool PlayerControl::ProcessInput(bool mouseDown, bool isDoubleClick)
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!game || !player || !player->GetCharacter())
        return false;
    const Ref<PlayerHUD> hud = game->HUD();
    const bool inBattle = game->battle().mInBattle;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // These gates must stay ahead of the ray, because RayCast moves the manual target as a side
    // effect. In battle, input is taken only on the player's own turn.
    if (LockInput || (hud && hud->Dialog() && hud->Dialog()->IsOpen()) || player->TargetHasWaitAnimation() ||
        (hud && hud->HasWaitState()) || (inBattle && !game->battle().IsOwnTurn(*player)) ||
        (hud && hud->ContextMenu() && hud->ContextMenu()->InContextMenu()) || player->HasStun() || !camera)
        return false;

    Vector2 screen;
    if (UsesGamepad()) {
        // Without a manual target the pad has no point on the screen to tap at.
        if (!HasManualTarget())
            return false;
        const Vector3 point = GetInputPosition(_manualTarget->TargetPosition());
        screen = {point.x, point.y};
    } else {
        screen = engine::Input::MousePosition();
    }
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    float hitDist = TapFarthest;
    // The ray may hit the player only while a consumable is being aimed, which is what lets the
    // player apply it to themselves.
    const bool skipSelf = !(HasManualTarget() && player->GetCharacter()->HasConsumable());
    Ref<EntityComponent> picked = RayCast(ray, hitDist, skipSelf);
    if (autoSelection)
        picked = autoSelection;
    // `hitDist` still at its starting value means that no solid scenery was met. With no entity
    // either, there is nothing to act on.
    if (hitDist > TapNoGround && !picked)
        return true;

    if (picked) {
        // An empty optional means that the pick did not settle the tap, so the ground under it is
        // handled next.
        if (const std::optional<bool> handled = ProcessPicked(picked, *player, mouseDown))
            return *handled;
    }
    // Asked a second time because ProcessPicked may have started an attack that leaves the HUD
    // waiting.
    if (hud && hud->HasWaitState())
        return false;
    const Vector3 point = ray.GetPoint(hitDist);
    // Both references are tested again, since an attack made in ProcessPicked can destroy what
    // they point to.
    if (picked && player)
        player->LookAt(point, false);
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Node* node = grid ? grid->FindNode(point) : nullptr;
    // A tap that gets as far as the ground drops the pending character, so attacking it takes two
    // taps again.
    _targetable = nullptr;
    if (!node)
        return false;
    const Ref<UI::CellMarker> marker = hud ? hud->cellMarker : nullptr;
    const std::optional<Node>* const marked = marker ? &marker->TargetNode() : nullptr;
    // A double click confirms at once. Otherwise the tapped cell must be the one the marker
    // remembers: a second tap on the same cell confirms it, while a tap on another cell goes to
    // MarkCell instead.
    const bool confirm = isDoubleClick || (marked && *marked && (*marked)->ID == node->ID);
    if (confirm) {
        ConfirmCell(*node, point, hud, *player);
        return false;
    }
    MarkCell(*node, inBattle);
    return false;
}

// A value settles the tap and becomes the result of ProcessInput; an empty optional passes the tap
// on to the cell. Objects give the empty optional even after they have been targeted.
std::optional<bool> PlayerControl::ProcessPicked(const Ref<EntityComponent>& picked, CharacterComponent& player,
                                                 bool mouseDown)
{
    if (const Ref<CharacterComponent> character = picked.As<CharacterComponent>()) {
        if (!character->IsDead()) {
            // A living character that is no enemy is left alone unless a manual target is set.
            // Aiming by hand thus allows any living character as a target.
            if (!character->IsEnemy(player) && !HasManualTarget())
                return false;
            ProcessTarget(*character, true);
            return true;
        }
        // A press on a body goes no further, while a completed tap carries on to the cell beneath
        // it.
        if (mouseDown)
            return true;
        return std::nullopt;
    }
    _targetable = nullptr;
    auto* targetable = dynamic_cast<ITargetable*>(&*picked);
    if (targetable && HasManualTarget() && targetable->CanTargetable())
        ProcessTarget(*targetable, true);
    return std::nullopt;
}

void PlayerControl::ConfirmCell(const Node& node, const Vector3& point, const Ref<PlayerHUD>& hud,
                                CharacterComponent& player)
{
    if (HasManualTarget()) {
        // A share of its own is needed because the attack switches manual aiming off, which resets
        // `_manualTarget` while the target is still in use.
        const Shared<ManualTarget> target = _manualTarget;
        ProcessTarget(*target, true);
        return;
    }
    // Only walking needs a walkable cell. Manual aiming has returned above, so it may be confirmed
    // on any cell.
    if (!node.walkable)
        return;
    const Vector3 cell = node.GetPosition();
    player.StopAction();
    // The walk goes to the tapped point, while the marker is placed at the cell's own position.
    MoveTo(point, 0, true);
    if (hud && hud->approvedMovePoint) {
        hud->approvedMovePoint->SetPosition(cell);
        hud->approvedMovePoint->SetActive(true);
        hud->approvedMovePoint->StartBlinking();
    }
    if (hud && hud->highlightedMovePoint)
        hud->highlightedMovePoint->SetActive(false);
}

// In battle the world and the player are used without a test; ProcessInput has checked both before
// it calls this.
void PlayerControl::MarkCell(const Node& node, bool inBattle)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<UI::CellMarker> marker = hud ? hud->cellMarker : nullptr;
    if (!marker)
        return;
    if (!inBattle) {
        if (HasManualTarget()) {
            // Marking a cell for walking hides the marker object, so it has to be switched on
            // again for aiming.
            marker->GetSceneObject().SetActive(true);
            marker->HighlightNode(node);
            if (hud->highlightedMovePoint)
                hud->highlightedMovePoint->SetActive(false);
        } else if (node.walkable) {
            marker->HighlightNode(node);
            if (hud->highlightedMovePoint) {
                hud->highlightedMovePoint->SetPosition(node.GetPosition());
                hud->highlightedMovePoint->SetActive(true);
            }
            // It still remembers the cell for the confirming tap.
            marker->GetSceneObject().SetActive(false);
        }
        return;
    }
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Ref<Game>& game = Game::World();
    if (!game->battle().IsOwnTurn(*player) || !player->IsIdle())
        return;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const PathCell from = player->GetCell();
    const int cost =
        grid->FindPathCost(player->GetPathId(), from.X, from.Y, node.x, node.y, CellCostSearchRange, nullptr, false);
    // With 6 action points left, a cell that costs 6 is marked and one that costs 7 is not. Since
    // confirming relies on the marked cell, a cell out of reach is not confirmed by tapping it
    // again. A manual target involves no walk, so it is marked at any cost.
    if ((cost >= 1 && cost <= player->GetCharacter()->AP()) || HasManualTarget()) {
        marker->SetApCost(DecimalText(cost));
        marker->HighlightNode(node);
    }
}

// The common way in for characters, objects and the manual target. With both a weapon and a
// consumable the weapon decides. In battle a moving player cannot target anything, while outside
// battle that is allowed.
void PlayerControl::ProcessTarget(ITargetable& target, bool moveToTargetIfNeed)
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!player || player->IsDead())
        return;
    const Shared<Character> character = player->GetCharacter();
    if (!character || (!character->HasWeapon() && !character->HasConsumable()))
        return;
    if (TargetingInBattle() && player->IsMoving())
        return;
    const unsigned distance = player->GetTargetDistance(target.TargetPosition());
    if (character->HasWeapon())
        ProcessWeaponTarget(target, distance);
    else
        ProcessConsumableTarget(target, moveToTargetIfNeed, distance);
}

// Only characters can receive a consumable; any other target is ignored without a message. The
// checks run in the order of distance, sight and action points, and the first to fail gives the
// message.
void PlayerControl::ProcessConsumableTarget(ITargetable& target, bool moveToTargetIfNeed, unsigned distance)
{
    auto* receiver = dynamic_cast<CharacterComponent*>(&target);
    if (!receiver)
        return;
    const Ref<CharacterComponent> player = GetCharacterComponent();
    Character& character = *player->GetCharacter();
    const Shared<Consumable> consumable = character.GetConsumable();
    const Shared<ConsumableProto> proto = consumable ? consumable->Prototype() : nullptr;
    if (!proto)
        return;
    // The limit is raised to zero before the cast, because a negative distance would turn into a
    // huge unsigned number and let every target pass.
    if (distance > static_cast<unsigned>(std::max(proto->UseDistance, 0))) {
        // A team mate out of reach is handed to the player's own ProcessTarget together with the
        // use distance. Anyone else is refused as too far.
        if (moveToTargetIfNeed && receiver->IsTeamMate())
            player->ProcessTarget(*receiver, proto->UseDistance);
        else
            Refuse("notification.battle.target.far");
        return;
    }
    if (!player->CheckVisibility(*receiver)) {
        Refuse("notification.battle.target.out");
        return;
    }
    if (character.AP() < proto->UseAP) {
        Refuse("notification.battle.out.ap");
        return;
    }
    // The receiver may drop out of the scene while it applies the consumable.
    const Ref<CharacterComponent> held(receiver);
    // Copied before the consumable is applied, so the message below needs nothing from it
    // afterwards.
    const std::string caption = proto->Caption();
    if (held->ApplyConsumableFromMainItemSlotToThis(*player) && held)
        Game::World()->Msg(true, "notification.battle.use" + held->GetGenderPostID(), held->GetShortName(), caption);
    engine::GuiEvent::Current().Use();
    character.SetAP(character.AP() - ConsumableApplyAP);
    if (HasManualTarget())
        SwitchManualTarget();
}

// Reports the first check that fails, in the order of range, sight and action points. A shot that
// passes goes to the aim menu, waits for a second tap or is made at once, depending on the mode
// and the target.
void PlayerControl::ProcessWeaponTarget(ITargetable& target, unsigned distance)
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    Character& character = *player->GetCharacter();
    const Shared<Weapon> weapon = character.GetWeapon();
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto)
        return;
    const ShotMode shotMode = character.GetShotMode();
    // In the reload and jam modes a tap on a target handles the weapon and does not attack, so
    // neither range nor sight is checked.
    if (shotMode == ShotMode::Reload) {
        TryReloadWeapon();
        return;
    }
    if (shotMode == ShotMode::Jam) {
        TryJamFixWeapon();
        return;
    }
    const int range = proto->GetMode(shotMode).GetRange(player->HasPerk(Perk::SP_Throw));
    // Widening to a signed type keeps the comparison signed. Compared directly, a negative range
    // would become a huge unsigned number and nothing would be too far.
    if (static_cast<long long>(distance) > range) {
        Refuse("notification.battle.target.far");
        return;
    }
    if (!player->CheckVisibility(target)) {
        Refuse("notification.battle.target.out");
        return;
    }
    if (character.AP() < proto->GetAPCost(character, shotMode)) {
        Refuse("notification.battle.out.ap");
        return;
    }
    auto* victim = dynamic_cast<CharacterComponent*>(&target);
    if (shotMode == ShotMode::Aimed && victim) {
        const Ref<PlayerHUD> hud = Game::WorldHUD();
        if (hud && hud->aimMenu) {
            const Ref<CharacterComponent> aimed(victim);
            // The attack comes later, from the handler, once a body part has been chosen. The
            // handler keeps a reference and tests it because the target may be gone by then.
            hud->aimMenu->Show(GetInputPosition(victim->TargetPosition()), *player, *victim,
                               AimMenuHUD::AimHandler(this, [this, aimed](CharacterComponent::Aim aim) {
                                   if (aimed)
                                       AttackStep(*aimed, aim);
                               }));
        }
        return;
    }
    // The first tap on a character only makes it pending and highlights its cell; a tap on another
    // character moves the mark to that one. The second tap on the same one attacks. Other targets
    // have no victim here and are attacked at once.
    if (victim && victim != _targetable.Get()) {
        _targetable = Ref<CharacterComponent>(victim);
        const Ref<PlayerHUD> hud = Game::WorldHUD();
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        const Node* node = grid ? grid->FindNode(victim->TargetPosition()) : nullptr;
        if (hud && hud->cellMarker && node)
            hud->cellMarker->HighlightNode(*node);
        return;
    }
    // Reset before the attack, so that the next attack on the same character needs two taps again.
    _targetable = nullptr;
    AttackStep(target, CharacterComponent::Aim::Torso);
}

// Carries out one attack: brings both sides into battle, attacks, handles an empty weapon, and
// then ends manual aiming. Each step can remove a participant, which is why the references are
// tested again between them.
void PlayerControl::AttackStep(ITargetable& target, CharacterComponent::Aim aim)
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!player)
        return;
    // Joining the battle, the attack and its answers may destroy the target: hold it by reference, and a point on
    // the ground by its share.
    auto* victimPointer = dynamic_cast<CharacterComponent*>(&target);
    const Ref<CharacterComponent> victim = victimPointer ? Ref<CharacterComponent>(victimPointer) : nullptr;
    auto* groundPointer = dynamic_cast<ManualTarget*>(&target);
    const Shared<ManualTarget> ground = groundPointer ? SharedFrom(groundPointer) : nullptr;
    Battle& battle = Game::World()->battle();
    if (victim) {
        battle.ToBattle(*player, false);
        if (victim)
            battle.ToBattle(*victim, false);
    }
    // The raw pointer stays set after its object is gone. Together with the empty reference it
    // tells a destroyed victim from a target that was no character to begin with.
    if (!player || (victimPointer && !victim))
        return;
    const CharacterComponent::AttackResult result = player->Attack(victim ? *victim : target, aim);
    if (result == CharacterComponent::AttackResult::OutOfAmmo && player) {
        const Shared<Character> character = player->GetCharacter();
        const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
        if (const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr)
            player->PlayRandomSound(proto->NoAmmoSounds, 1.0f, CharacterComponent::AudioSourceType::Character);
        player->NextShotMode();
        Game::World()->Msg(false, "notification.battle.out.ammo");
    }
    if (victim && player) {
        victim->OnAimed(*player);
        // OnAimed runs in between, so the victim is tested once more. The target is recorded by
        // the name of its scene object.
        if (victim && player->GetCharacter())
            player->GetCharacter()->battleTargets.Add(victim->GetSceneObject().Name());
    }
    // One attack ends manual aiming, whether it was carried out or stopped for lack of ammunition.
    if (HasManualTarget())
        SwitchManualTarget();
    ClearCellMarker();
}

// Works as a toggle. Switching on needs a weapon or a consumable in hand; in all other cases the
// call switches off, drops the head look and clears the highlights.
void PlayerControl::SwitchManualTarget()
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    const bool holds = character && (character->HasWeapon() || character->HasConsumable());
    if (holds && !HasManualTarget()) {
        // Starts at the player's own position, and RayCast moves it once the ray meets ground.
        _manualTarget = MakeShared<ManualTarget>(player->GetTransform().Position());
        if (_selection) {
            for (const Ref<EntityComponent>& entity : Game::World()->Entities().GetInterfaces<EntityComponent>()) {
                const auto* targetable = entity ? dynamic_cast<const ITargetable*>(&*entity) : nullptr;
                if (targetable && targetable->CanTargetable())
                    _selection->Highlight(*entity, PlayerSelection::SelectionType::Target);
            }
        }
    } else {
        _manualTarget = nullptr;
        if (player)
            player->EndHeadLook();
        if (_selection)
            _selection->ClearHighlight();
    }
    ClearCellMarker();
}

void PlayerControl::MoveTo(const Vector3& point, int discardRadius, bool allowRun)
{
    if (const Ref<CharacterComponent>& player = GetCharacterComponent())
        player->MoveTo(point, discardRadius, allowRun);
    // This also forgets the marked cell, so the next tap marks a cell afresh instead of confirming
    // an old one.
    ClearCellMarker();
}

// Builds the label for the chance to hit. It is empty without a character or anything in hand, a
// separate pattern for a consumable, and "--" when the weapon could not be used on the target
// right now.
std::string PlayerControl::MakeStringCTH(const ITargetable& target) const
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return "";
    const Shared<Weapon> weapon = character->GetWeapon();
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!character->HasWeapon() || !proto)
        return character->HasConsumable() ? _aimPatternConsumable : "";
    const bool visible = player->CheckVisibility(target);
    const WeaponProto::Mode mode = proto->GetMode(character->GetShotMode());
    const bool thrown = mode.ModeType == WeaponProto::ModeType::Throw;
    // A close combat weapon in throw mode does not count as melee, so it is judged by its range
    // and not by the reach of one cell.
    const bool melee = !thrown && proto->IsCloseCombat();
    const long long distance = player->GetTargetDistance(target.TargetPosition());
    const Ref<Game>& game = Game::World();
    const bool othersTurn = game->battle().mInBattle && !game->battle().IsOwnTurn(*player);
    // A throw needs no ammunition. Otherwise a ranged weapon counts as empty both with no
    // ammunition set and with a count of zero.
    const bool emptyGun = !thrown && proto->IsRangedCombat() && (!weapon->Ammo || weapon->Ammo->Count() == 0);
    // Melee needs a distance of at most 1, while other modes need one within their range. A target
    // at 2 therefore gives "--" for a melee weapon, but a gun with a range of 10 and a chance of
    // 75 gives "75%".
    const bool shown = visible && (!melee || distance <= 1) &&
                       (melee || distance <= mode.GetRange(player->HasPerk(Perk::SP_Throw))) && !othersTurn &&
                       !emptyGun;
    const std::string text = shown ? DecimalText(player->ChanceToHit(target, 0, false)) + "%" : "--";
    return engine::Text::Format(_aimPatternShort, text);
}

} // namespace Zelk

/*
 * Reacts for the player's character to the events of a battle: the start, update and end of a
 * turn, death, the end of the battle and leaving a level, plus the reload, unjam and shot mode
 * commands. The turn handlers do the player's share of the work, mostly on the HUD, and then pass
 * control to the base class CharacterControl. The HUD, its cell overlays and the camera are looked
 * up again through the current game on each call and may be missing, so they are tested before
 * use. The selection, the aim texts and the tap listener are set up in OnStart, and the listener
 * is taken back in OnDestroy.
 */
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/GesturesHelper.h"
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/CellRenderer.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Time.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/path/Pathfinder.h"
#include "screens/dialog/DialogHUD.h"

#include <limits>

namespace Zelk {

namespace {

constexpr std::int64_t DeathSplashDelayMs = 4000;
constexpr int SurviveSaveSlot = -2;
/// Dying on Survive at exactly this level earns an achievement.
constexpr int SurviveAchievementLevel = 27;
constexpr std::string_view AimPatternColor = "<color=#FFFFFFC8>";
constexpr std::string_view AimPatternColorEnd = "</color>";
// Closes the colour before the placeholder, so in the short aim pattern only the label is tinted
// and the number put in for {0} keeps the default colour.
constexpr std::string_view AimPatternChance = "</color>{0}";

// A missing game or camera counts as not cinematic.
bool Cinematic()
{
    const Ref<Game>& game = Game::World();
    const Ref<CameraControl> camera = game ? game->cameraControl() : nullptr;
    return camera && camera->cinematicMode;
}

void ClearMarker(const PlayerHUD* hud)
{
    if (hud && hud->cellMarker)
        hud->cellMarker->Clear();
}

} // namespace

// The position is stored in any case, but the update time moves only when the target really moved,
// so setting the same point again does not make it look fresh. The old value has to be copied
// before the assignment for that comparison.
void ManualTarget::SetTargetPosition(const Vector3& value)
{
    const Vector3 old = position;
    position = value;
    if (engine::SqrMagnitude(value - old) > std::numeric_limits<float>::denorm_min())
        _updateTime = static_cast<float>(engine::Time::Now());
}

Quaternion ManualTarget::TargetRotation() const
{
    return engine::NoRotation;
}

// Worked out from the position on each call, so it cannot go stale when the target moves.
PathCell ManualTarget::TargetCell() const
{
    return Pathfinder::GetCell(position);
}

// The aim patterns are localized here once and kept, so a later change of language does not reach
// them until this runs again.
void PlayerControl::OnStart()
{
    _selection = MakeShared<PlayerSelection>(GetCharacterComponent());
    // Handlers left from before must not fire for the level that starts now.
    onLevelOut.Clear();
    if (const Ref<Game>& game = Game::World())
        game->SetPlayer(Ref<PlayerControl>(this));
    CameraSnap = true;
    _aimPatternShort =
        std::string(AimPatternColor) + Localization::Localize("aim.chance") + std::string(AimPatternChance) + "\n";
    _aimPatternConsumable =
        std::string(AimPatternColor) + Localization::Localize("aim.apply") + std::string(AimPatternColorEnd) + "\n";
    // The override is passed false as well as true, so a male character switches off what a female
    // one switched on. Without a creature prototype the setting stays as it was.
    const Shared<Character> character = GetCharacterComponent() ? GetCharacterComponent()->GetCharacter() : nullptr;
    if (const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr)
        Localization::EnableOverride(body->genderType == CreatureProto::GenderType::Female);
    UI::Utils::GesturesHelper::ResubscribeGestures();
    UI::Utils::GesturesHelper::AddTapListener({this, &PlayerControl::TapGestureCallback}, false);
}

void PlayerControl::OnDestroy()
{
    // Must name the same object and method pair that OnStart added; otherwise the helper would
    // keep a callback into this object after its end.
    UI::Utils::GesturesHelper::RemoveTapListener({this, &PlayerControl::TapGestureCallback});
}

// Drops the references to the things last interacted with. The selection is tested because it
// exists only after OnStart.
void PlayerControl::Reset()
{
    lastInteractive = nullptr;
    stealInteractive = nullptr;
    m_InteractiveType = MenuType::None;
    if (_selection)
        _selection->Reset();
    if (const Ref<CharacterComponent>& player = GetCharacterComponent())
        player->Cleanup();
}

void PlayerControl::OnTurnBegin()
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    const Ref<Game>& game = Game::World();
    // Leaves before the base class is told, so without a character or a game the turn start is not
    // passed on at all.
    if (!player || !game)
        return;
    if (const Ref<CameraControl> camera = game->cameraControl())
        camera->SetSnap(player);
    player->SetCanFollowThis(true);
    const Ref<PlayerHUD> hud = game->HUD();
    ClearMarker(hud.Get());
    const Shared<Character> character = player->GetCharacter();
    // A turn that begins in a cinematic while the HUD waits gives the player no action points and
    // plays no sound. Either condition alone is not enough: the turn then starts normally, with
    // its sound.
    if (hud && hud->HasWaitState() && Cinematic()) {
        if (character)
            character->SetAP(0);
    } else if (hud) {
        hud->PlayUISound(hud->m_Sounds.m_BattleTurnBegin);
    }
    if (character)
        character->battleTargets.Clear();
    if (hud && hud->MovesCells)
        hud->MovesCells->MarkAsDirty();
    CharacterControl::OnTurnBegin();
}

void PlayerControl::OnTurnUpdate()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // While the HUD waits, the reachable cells are not drawn again. A missing HUD also gets into
    // the call, but ShowMovesLine tests for it itself and does nothing.
    if (!hud || !hud->HasWaitState())
        ShowMovesLine();
    CharacterControl::OnTurnUpdate();
}

void PlayerControl::ShowMovesLine()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (hud && hud->MovesCells && character)
        hud->MovesCells->ShowMovesCells(*player, character->AP());
}

void PlayerControl::OnTurnEnd()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->MovesCells) {
        hud->MovesCells->ClearZone();
        hud->MovesCells->MarkAsDirty();
    }
    ClearMarker(hud.Get());
    // Stricter than at the start of the turn: here a waiting HUD or a cinematic is each enough to
    // keep the sound from playing.
    if (hud && !hud->HasWaitState() && !Cinematic())
        hud->PlayUISound(hud->m_Sounds.m_BattleTurnEnd);
    CharacterControl::OnTurnEnd();
}

void PlayerControl::OnDeath()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const Ref<PlayerHUD> hud = game->HUD();
    // An open dialog is ended at once, well before the death splash comes up.
    if (hud && hud->Dialog() && hud->Dialog()->IsOpen())
        hud->Dialog()->End();
    // Death on Survive is final: the save in its slot is removed whatever the level, and the
    // achievement needs the exact level, so 26 or 28 earns nothing.
    if (game->GetGameDifficult() == Game::GameDifficult::Survive) {
        const Ref<CharacterComponent>& player = GetCharacterComponent();
        const Shared<Character> character = player ? player->GetCharacter() : nullptr;
        if (character && character->Stats().Level() == SurviveAchievementLevel && game->Services())
            game->Services()->ApplyAchievement("CLUB_27_1", 1);
        SaveLoad::SaveGameLogic::RemoveSave(SurviveSaveSlot);
    }
    // The delay counts in world time: a death at 10000 shows the splash at 14000. The callback
    // looks the HUD up again when it fires, because the one held here may be gone by then.
    game->worldTime().AddTimer(game->worldTime().Time() + DeathSplashDelayMs, Action<>(this, [] {
                                   if (const Ref<PlayerHUD> splash = Game::WorldHUD())
                                       splash->ShowDeathSplash();
                               }));
}

void PlayerControl::OnEndBattle()
{
    if (HasManualTarget())
        SwitchManualTarget();
    ClearMarker(Game::WorldHUD().Get());
}

// The handlers work once: they are raised, then cleared, so a second call reaches only the
// character. They run before the character's own OnLevelOut.
void PlayerControl::LevelOut()
{
    if (!onLevelOut.Empty()) {
        // A handler added while it fires is dropped with the others.
        onLevelOut.Raise();
        onLevelOut.Clear();
    }
    if (const Ref<CharacterComponent>& player = GetCharacterComponent())
        player->OnLevelOut();
}

// Running out of ammo and a finished reload both move on to the next shot mode, while a lack of
// action points keeps the current one. Whatever the result, manual targeting is then ended if it
// was on.
void PlayerControl::TryReloadWeapon()
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!player)
        return;
    switch (player->ReloadWeapon(false)) {
    case CharacterComponent::ReloadResult::OutOfAmmo:
        Game::World()->Msg(true, "notification.battle.no.ammo");
        player->NextShotMode();
        break;
    case CharacterComponent::ReloadResult::OutOfActionPoints:
        Game::World()->Msg(true, "notification.battle.out.ap");
        break;
    case CharacterComponent::ReloadResult::Done:
        player->NextShotMode();
        break;
    default:
        break;
    }
    if (HasManualTarget())
        SwitchManualTarget();
}

// Follows the same pattern as TryReloadWeapon, but the shot mode changes only when the jam was
// really fixed.
void PlayerControl::TryJamFixWeapon()
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!player)
        return;
    switch (player->FixJamWeapon()) {
    case CharacterComponent::FixJamResult::OutOfActionPoints:
        Game::World()->Msg(true, "notification.battle.out.ap");
        break;
    case CharacterComponent::FixJamResult::Done:
        player->NextShotMode();
        break;
    default:
        break;
    }
    if (HasManualTarget())
        SwitchManualTarget();
}

void PlayerControl::SwitchShotMode()
{
    if (const Ref<CharacterComponent>& player = GetCharacterComponent())
        player->NextShotMode();
}

void PlayerControl::SetHighlightLoot(bool enabled)
{
    if (_selection)
        _selection->SetHighlightLoot(enabled);
}

void PlayerControl::LookAtLast()
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    // The character does not turn while its target still has an animation to wait for.
    if (lastInteractive && player && !player->TargetHasWaitAnimation())
        player->LookAt(lastInteractive->GetTransform().Position(), true);
}

} // namespace Zelk

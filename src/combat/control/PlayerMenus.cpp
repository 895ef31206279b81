/*
 * Builds the context menus for characters, interactive objects, lockers and items, and carries out
 * what is picked in them. A Show method stores its entity in `lastInteractive` and hands the HUD a
 * handler; the handler later receives only the menu choice, so it reads the entity back from that
 * field. Picking the steal entry fills `stealInteractive`, which must be set before TrySteal can
 * find its victim. The dice checks for theft and repair also live here, as does the automatic
 * selection of what the player faces, which keeps its result in `autoSelection`.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/control/PlayerRules.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Entity.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/factions/Relationship.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/items/Item.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/DestructibleProtos.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

using PlayerRules::MenuChoice;
using MenuType = ContextMenuHUD::MenuType;

/// Theft works within this many grid cells of the victim.
constexpr unsigned StealReach = 4;
// Applied only to a victim who belongs to a faction; one without a faction has the relationship
// set to 0 instead.
constexpr int CaughtRelationshipLoss = -50;
// Integer division: an alertness of 47 yields 4 points, and anything below 10 yields none.
constexpr int StealExpDivisor = 10;
// Written into the item's `fraction` after a successful theft, replacing what was there. An item
// that already carries it earns no more experience.
constexpr std::string_view StolenMark = "_stolen_";
constexpr int RedHandedFirst = 1;
constexpr int RedHandedEnd = 5;
const Color RedHandedColor{1, 0, 0, 1};
// A repair succeeds when the die falls below this number. The die's upper limit is RepairBase plus
// the difficulty minus the Science skill.
constexpr int RepairPass = 50;
constexpr int RepairBase = 100;
/// In the own battle turn an interaction needs more than this.
constexpr int UseMinimumAP = 1;
constexpr float AutoSelectRadius = 5.0f;
constexpr float AutoSelectDistance = 5.0f;
const Vector3 AutoSelectLift{0, 2.25f, 0};
// Degrees to either side of the facing direction; an entity at exactly this angle is already left
// out.
constexpr float AutoSelectAngle = 60.0f;
constexpr float AutoSelectBound = 1000.0f;

bool MenusInBattle()
{
    const Ref<Game>& game = Game::World();
    return game && game->battle().mInBattle;
}

// The choice handlers do nothing while this is true, so a menu pick cannot interfere with an order
// that still waits for its target.
bool HUDWaits()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud && hud->HasWaitState();
}

// Looks only at whether a human mate exists, not at skill. AskHelpToTeamMateWithLockpick compares
// the skills once the entry is chosen.
bool HasHumanTeamMate()
{
    for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
        if (mate && mate->IsHuman())
            return true;
    }
    return false;
}

Shared<CharacterProto> RoleOf(const CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    return record ? record->CharProto() : nullptr;
}

// Anything but avoiding and defence comes out as aggressive, so callers should pass only the three
// behaviour tactics.
CharacterProto::AIBehavior TacticOf(MenuType choice)
{
    switch (choice) {
    case MenuType::TeamMateTactic_Avoiding:
        return CharacterProto::AIBehavior::Avoiding;
    case MenuType::TeamMateTactic_Defence:
        return CharacterProto::AIBehavior::Defence;
    default:
        return CharacterProto::AIBehavior::Aggressive;
    }
}

} // namespace

// Gathers plain facts about the character and lets PlayerRules::CharacterMenu decide on the
// entries. The target is stored even if no menu opens in the end.
void PlayerControl::ShowCharacterContextMenu(CharacterComponent& character)
{
    lastInteractive = Ref<EntityComponent>(&character);
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!player || !hud || !hud->ContextMenu())
        return;
    PlayerRules::CharacterMenuFacts facts;
    facts.dead = character.IsDead();
    facts.stunned = !facts.dead && character.HasStun();
    facts.teamMate = character.IsTeamMate();
    facts.inBattle = MenusInBattle();
    // The battle test comes first because it also proves that the world game exists before it is
    // dereferenced.
    facts.ownTurn = facts.inBattle && Game::World()->battle().IsOwnTurn(*player);
    facts.human = character.IsHuman();
    const Shared<CharacterProto> role = RoleOf(character);
    facts.avoiding = role && role->aiBehavior == CharacterProto::AIBehavior::Avoiding;
    facts.shiftable = role && role->Shiftable;
    facts.standsStill = !character.HasPath();
    // An empty result means that this character has nothing to offer at the moment, so no menu is
    // shown.
    const std::optional<MenuChoice> menu = PlayerRules::CharacterMenu(facts);
    if (!menu)
        return;
    hud->ContextMenu()->Show(GetInputPosition(character.GetTransform().Position()),
                             {this, &PlayerControl::OnCharacterChoiceHandler}, menu->mask, menu->select,
                             menu->showOnClick);
}

void PlayerControl::ShowInteractiveContextMenu(InteractiveComponent& component)
{
    lastInteractive = Ref<EntityComponent>(&component);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || !hud->ContextMenu())
        return;
    MenuType entries = MenuType::Use | MenuType::Info;
    const Shared<Interactive> interactive = component.interactive();
    const Shared<InteractiveProto> proto = interactive ? interactive->Prototype() : nullptr;
    // Repair is offered only when the prototype asks for it. An object without a record or
    // prototype still gets Use and Info.
    if (proto && proto->_interactType == InteractiveProto::InteractType::Repair)
        entries |= MenuType::Repair;
    hud->ContextMenu()->Show(GetInputPosition(component.GetTransform().Position()),
                             {this, &PlayerControl::OnInteractiveChoiceHandler}, entries, MenuType::Use, false);
}

void PlayerControl::ShowLockerContextMenu(LockerComponent& locker)
{
    lastInteractive = Ref<EntityComponent>(&locker);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || !hud->ContextMenu())
        return;
    const Shared<Locker> record = locker.locker();
    // Level 0 means unlocked, and a locker without a record is treated the same way.
    const bool locked = record && record->lockLevel != 0;
    // Help is considered only for a locked locker and closing only for an unlocked one, so the
    // last two arguments are never both true.
    const MenuChoice menu = PlayerRules::LockerMenu(locked, locked && HasHumanTeamMate(), !locked && locker.CanClose());
    hud->ContextMenu()->Show(GetInputPosition(locker.GetTransform().Position()),
                             {this, &PlayerControl::OnLockerChoiceHandler}, menu.mask, menu.select, menu.showOnClick);
}

void PlayerControl::ShowItemContextMenu(EntityComponent& component)
{
    lastInteractive = Ref<EntityComponent>(&component);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || !hud->ContextMenu())
        return;
    hud->ContextMenu()->Show(GetInputPosition(component.GetTransform().Position()),
                             {this, &PlayerControl::OnItemChoiceHandler}, MenuType::Use | MenuType::Info, MenuType::Use,
                             false);
}

// Restricts the player only in their own battle turn; out of battle or in another's turn the
// answer is yes. With 2 action points the use goes ahead; with 1, or with no character record, a
// message is shown and the answer is no. Because of that message, call it only when an action is
// really about to start.
bool PlayerControl::UseAllowed() const
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Ref<Game>& game = Game::World();
    if (!player || !game || !game->battle().mInBattle || !game->battle().IsOwnTurn(*player))
        return true;
    const Shared<Character> character = player->GetCharacter();
    if (character && character->AP() > UseMinimumAP)
        return true;
    game->Msg(true, "notification.battle.out.ap");
    return false;
}

void PlayerControl::Inspect(EntityComponent& entity)
{
    // OnInfo and Msg run before the popup, so this reference is tested again afterwards in case
    // the entity has gone in the meantime.
    const Ref<EntityComponent> held(&entity);
    auto* character = dynamic_cast<CharacterComponent*>(&entity);
    std::string caption;
    if (character) {
        caption = character->GetShortName();
    } else if (const Shared<Entity>& record = entity.GetEntity(); record && record->Prototype()) {
        // An entity with neither a character nor a prototype keeps an empty caption, and the
        // message is still sent.
        caption = record->Prototype()->Caption();
    }
    if (auto* interactive = dynamic_cast<InteractiveComponent*>(&entity))
        interactive->OnInfo();
    Game::World()->Msg(false, "notification.you.see", caption);
    if (!held)
        return;
    const std::string text = Localization::Localize("notification.you.see");
    const std::string shown = engine::Text::Format(text, caption);
    if (character)
        character->WhoopPopup(shown, PlayerHUD::DefaultWhoopColor, 0, 1);
    else
        CharacterComponent::WhoopPopupPosition(shown, PlayerHUD::DefaultWhoopColor, held->GetTransform().Position(), 0,
                                               1);
}

// Works on local references, so a call that changes `lastInteractive` does not switch the target
// halfway. Both are checked before the switch, since the target may have vanished or be no
// character while the menu was open.
void PlayerControl::OnCharacterChoiceHandler(MenuType choice)
{
    if (HUDWaits())
        return;
    const Ref<CharacterComponent> character = lastInteractive.As<CharacterComponent>();
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!character || !player)
        return;
    switch (choice) {
    case MenuType::Use:
        if (UseAllowed())
            player->Use(*character);
        break;
    // Runs the same Use as the entry above but without the action point test, so talking is not
    // refused for lack of points.
    case MenuType::Dialog:
        player->Use(*character);
        break;
    case MenuType::Steal:
        // Stored before the Steal call, because TrySteal takes the victim from this field and not
        // from `lastInteractive`.
        stealInteractive = lastInteractive;
        player->Steal(*character);
        break;
    case MenuType::Info:
        Inspect(*character);
        break;
    case MenuType::Swing:
        player->GoAway(*character);
        break;
    case MenuType::TeamMateTactic_Aggressive:
    case MenuType::TeamMateTactic_Avoiding:
    case MenuType::TeamMateTactic_Defence:
        character->ResetAIBattleData();
        character->SetAIBehavior(TacticOf(choice), true);
        break;
    case MenuType::TeamMateTactic_CapturePoint:
        // The order is not complete yet: the HUD receives a wait state that remembers the team
        // mate who is to carry it out.
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->SetWaitState(MakeShared<TeamMateCaputurePoint>(character));
        break;
    case MenuType::TeamMateTactic_BestTarget:
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->SetWaitState(MakeShared<TeamMateBestTarget>(character));
        break;
    case MenuType::TeamMateTactic_CombatMode_Close:
        character->SetAiCloseCombatMode(true);
        // Tested again because the mode change just before it may have emptied the reference.
        // Choosing ranged combat below changes the mode alone and leaves the weapon.
        if (character)
            character->SwitchWeapon();
        break;
    case MenuType::TeamMateTactic_CombatMode_Range:
        character->SetAiCloseCombatMode(false);
        break;
    case MenuType::TeamMateTactic_SwitchWeapon:
        character->SwitchWeapon();
        break;
    default:
        break;
    }
}

void PlayerControl::OnInteractiveChoiceHandler(MenuType choice)
{
    if (HUDWaits())
        return;
    // Recorded before the checks and before Use, so scripts that run from Use can tell Use from
    // Repair, which both take the same path below. It also keeps a choice that is then refused for
    // lack of action points.
    m_InteractiveType = choice;
    const Ref<InteractiveComponent> interactive = lastInteractive.As<InteractiveComponent>();
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!interactive || !player)
        return;
    if (choice == MenuType::Use || choice == MenuType::Repair) {
        if (UseAllowed())
            interactive->Use(*player);
    } else if (choice == MenuType::Info) {
        Inspect(*interactive);
    }
}

// Using, picking the lock and closing must pass UseAllowed. Looking and asking a team mate for
// help do not, as neither makes the player act.
void PlayerControl::OnLockerChoiceHandler(MenuType choice)
{
    if (HUDWaits())
        return;
    const Ref<LockerComponent> locker = lastInteractive.As<LockerComponent>();
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!locker || !player)
        return;
    switch (choice) {
    case MenuType::Use:
        if (UseAllowed())
            locker->Use(*player);
        break;
    case MenuType::Info:
        Inspect(*locker);
        break;
    case MenuType::Lockpick:
        if (UseAllowed())
            player->Lockpick(*locker);
        break;
    case MenuType::Close:
        if (UseAllowed())
            player->CloseBox(*locker);
        break;
    case MenuType::TeamMateHelp_Lockpick:
        AskHelpToTeamMateWithLockpick(*locker);
        break;
    default:
        break;
    }
}

void PlayerControl::OnItemChoiceHandler(MenuType choice)
{
    if (HUDWaits() || !lastInteractive)
        return;
    const Ref<EntityComponent> entity = lastInteractive;
    const Ref<CharacterComponent> player = GetCharacterComponent();
    // Info needs no player, while Use needs one and must also pass the action point test.
    if (choice == MenuType::Info)
        Inspect(*entity);
    else if (choice == MenuType::Use && player && UseAllowed())
        entity->Use(*player);
}

// Sends the human team mate with the highest Lockpick skill. True means that someone was given the
// order, not that the lock was opened.
bool PlayerControl::AskHelpToTeamMateWithLockpick(LockerComponent& locker)
{
    Ref<CharacterComponent> best;
    int bestSkill = 0;
    for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
        const Shared<Character> record = mate ? mate->GetCharacter() : nullptr;
        if (!record || !mate->IsHuman())
            continue;
        const int skill = record->Stats().Lockpick();
        // The strict comparison keeps the first of equals and passes over a skill of 0: with 30,
        // 45 and 45 the second mate goes.
        if (skill > bestSkill) {
            best = mate;
            bestSkill = skill;
        }
    }
    if (!best)
        return false;
    best->Lockpick(locker);
    return true;
}

// With `steal` false a successful roll only answers true, leaving the item unmarked and giving no
// experience. A failed roll has its full consequences either way. False can also mean that the
// attempt was refused before any roll.
bool PlayerControl::TrySteal(const Shared<Item>& item, bool steal)
{
    const Ref<CharacterComponent> victim = stealInteractive.As<CharacterComponent>();
    const Ref<CharacterComponent> player = GetCharacterComponent();
    const Ref<Game>& game = Game::World();
    // The event comes last in the chain, so its handlers see only a valid victim and item. When it
    // answers true, the attempt stops here.
    if (!victim || !player || !item || !game || game->gameEvents().OnTrySteal(victim, item))
        return false;
    // A distance of exactly 4 cells is still within reach.
    if (player->GetTargetDistance(victim->GetTransform().Position()) > StealReach)
        return false;
    // This perk skips the roll and, with it, the mark, the experience and any chance of being
    // caught.
    if (player->HasPerk(Perk::Prologue))
        return true;
    const Shared<Character> thief = player->GetCharacter();
    const Shared<Character> owner = victim->GetCharacter();
    if (!thief || !owner)
        return false;
    const int roll = player->GetDice(0, thief->Stats().Steal());
    const int alertness = owner->Stats().Alertness();
    // A tie goes to the victim: against an alertness of 40, a roll of 41 succeeds and a roll of 40
    // is caught.
    if (alertness < roll) {
        if (!steal)
            return true;
        if (item->fraction != StolenMark) {
            // The message shows the number that AddExp returns, not the one passed in.
            const int exp = game->AddExp(alertness / StealExpDivisor, false);
            game->Msg(false, "notification.steal", exp);
        }
        item->fraction = std::string(StolenMark);
        return true;
    }
    game->Msg(false, "notification.failsteal");
    if (owner->GetFraction().empty())
        owner->SetRelationship(0);
    else
        owner->AddRelationship(CaughtRelationshipLoss);
    // Asked only after the relationship has dropped, since that loss may be what turns the victim
    // hostile. A hostile victim starts a battle and returns before the spoken reproach below.
    if (victim->IsEnemy(*player)) {
        game->relationship().Set(*victim, *player, 0);
        game->battle().ToBattle(*victim, true);
        if (player)
            game->battle().ToBattle(*player, true);
        game->gameEvents().OnCharacterWantBattle(victim, player);
        return false;
    }
    const std::string factionKey = "whoop." + owner->GetFraction();
    // Only the faction's base key is looked up, not the full numbered one. A faction `x` with the
    // key `whoop.x` gives, for example, `whoop.x.redhanded2`; without it the line starts from
    // `whoop.default`.
    const std::string key = (Localization::HasKey(factionKey) ? factionKey : std::string("whoop.default")) +
                            ".redhanded" + fmt::format("{}", Random::Range(RedHandedFirst, RedHandedEnd));
    if (const Ref<PlayerHUD> hud = game->HUD(); hud && victim)
        hud->Whoop(Localization::Localize(key), player->GetWhoopPosition(), Ref<Transform>(&victim->GetTransform()),
                   RedHandedColor, {});
    return false;
}

// Equal difficulty and skill give a die up to 100, of which results below 50 pass. Difficulty 60
// against skill 40 raises the limit to 120, while 20 against 80 lowers it to 40, where every
// result passes.
bool PlayerControl::TryRepair(int level)
{
    const Ref<CharacterComponent>& player = GetCharacterComponent();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return false;
    // A skill far above the difficulty leaves nothing to roll: the repair cannot fail.
    const int top = std::max(0, level - character->Stats().Science() + RepairBase);
    return player->GetDice(0, top) < RepairPass;
}

// Picks the entity that the player faces and keeps it until another wins or none is left. While
// the player has an action under way, the present selection stays untouched.
void PlayerControl::ProcessAutoSelection()
{
    const Ref<CharacterComponent> player = GetCharacterComponent();
    if (!player || player->HasAction())
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const bool menuShown = hud && hud->ContextMenu() && hud->ContextMenu()->InContextMenu();
    // An open context menu does not stop the search even if the HUD reports a modal. Any other
    // modal skips it and goes straight to clearing the selection.
    if (!hud || !hud->HasModal() || menuShown) {
        const Transform& body = player->GetTransform();
        const Vector3 position = body.Position();
        const Vector3 facing = body.Forward();
        const engine::Ray sweep(position + AutoSelectLift, facing);
        std::vector<Ref<EntityComponent>> entities;
        std::vector<PlayerRules::FacedCandidate> candidates;
        for (const engine::RaycastHit& hit :
             engine::Physics::SphereCastAll(sweep, AutoSelectRadius, AutoSelectDistance)) {
            if (!hit.collider)
                continue;
            const Ref<EntityComponent> entity = GetEntityFromObject(hit.collider->GetSceneObject());
            // The sweep can hit the player's own body, which must not become a candidate.
            if (!entity || &*entity == static_cast<EntityComponent*>(&*player))
                continue;
            Vector3 offset = entity->GetTransform().Position() - position;
            // Height is dropped so that an entity on a step or slope is judged by its direction
            // and distance on the ground.
            offset.y = 0;
            const float angle = engine::Angle(facing, offset);
            if (angle >= AutoSelectAngle)
                continue;
            entities.push_back(entity);
            // The score grows with the angle and with the square of the distance: 30 degrees at 2
            // units gives 120, 5 degrees at 4 units gives 80. The flag marks the entity chosen
            // last time. Both lists grow together, so the index that FacedChoice returns also fits
            // `entities`.
            candidates.push_back({angle * engine::SqrMagnitude(offset), entity == autoSelection});
        }
        const std::optional<std::size_t> chosen = PlayerRules::FacedChoice(candidates, AutoSelectBound);
        const Ref<EntityComponent> best = chosen ? entities[*chosen] : nullptr;
        if (best) {
            // An unchanged choice ends here, so the selection is not rebuilt and ProcessCandidate
            // does not run again for the same entity.
            if (best == autoSelection)
                return;
            if (_selection) {
                _selection->ClearSelection();
                _selection->SelectEntity(*best);
            }
            autoSelection = best;
            ProcessCandidate(*best);
            return;
        }
        // With nothing found and nothing chosen earlier, a selection made by other means is left
        // alone.
        if (!autoSelection)
            return;
    }
    // Reached when the earlier choice is no longer faced, or when a modal blocks the search; in
    // the second case the selection is cleared even if `autoSelection` was already empty.
    autoSelection = nullptr;
    if (_selection)
        _selection->ClearSelection();
}

} // namespace Zelk

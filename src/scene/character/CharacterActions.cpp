/*
 * Carries out what a character is ordered to do to a target, with the animations and dialogue that
 * go with it. An order becomes an action in a single slot: SetAction activates it, and ToIdle with
 * doAction set leads to DoAction, which empties the slot and performs the action if its target is
 * in range. Animated uses work alike, with UseAnim storing a callback that OnUse takes out and
 * runs. StopAction clears both slots. Dialogue chooses a script, plays it through the game world
 * and reports its beginning and end as game events.
 */
#include "scene/character/CharacterComponent.h"

#include "combat/control/PlayerControl.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/events/GameEvents.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/runtime/StateNode.h"
#include "scene/actions/CharacterActions.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/Pathfinder.h"

#include <utility>

namespace Zelk {

namespace {

constexpr std::string_view HallucinatingNPC = "Entities/Behavior/Hallucinating_NPC";
constexpr std::string_view HallucinatingObject = "Entities/Behavior/Hallucinating_Object";
/// The random suffixes of give-way remarks run from 0 to 4.
constexpr int GiveWayRemarks = 5;

/// Layer 1 is out of its transitions and the base layer rests in an idle or a movement state.
bool AnimatorSettled(const engine::Animator& animator)
{
    if (animator.LayerCount() > 1 && animator.IsInTransition(1))
        return false;
    const engine::AnimatorStateInfo state = animator.CurrentState(0);
    return state.IsName("Idle") || state.IsTag("Idle") || state.IsTag("Movement");
}

} // namespace

void CharacterComponent::SetAction(const Shared<CharacterAction>& action)
{
    // Activating may queue another action in its place; this one lives until it returns.
    const Shared<CharacterAction> queued = action; // NOLINT(performance-unnecessary-copy-initialization)
    // The slot is filled before Activate runs, so an action queued from inside it replaces this
    // one instead of being overwritten. A null action just empties the slot.
    _action = queued;
    if (queued)
        queued->Activate(*this);
}

bool CharacterComponent::IsSpecialOrderActive() const
{
    // Looks only at the slot, which DoAction empties before performing the action, so an order
    // already being performed no longer counts.
    return _action.As<LockpickAction>() || _action.As<ProcessTargetAction>();
}

void CharacterComponent::ProcessTarget(ITargetable& target, int distance)
{
    SetAction(MakeShared<ProcessTargetAction>(target, distance));
}

void CharacterComponent::Use(CharacterComponent& character)
{
    if (character.IsDead())
        SetAction(MakeShared<PocketAction>(character));
    else
        SetAction(MakeShared<DialogAction>(character));
}

void CharacterComponent::Steal(CharacterComponent& character)
{
    SetAction(MakeShared<StealAction>(character));
}

void CharacterComponent::Lockpick(LockerComponent& locker)
{
    SetAction(MakeShared<LockpickAction>(locker));
}

void CharacterComponent::CloseBox(LockerComponent& locker)
{
    SetAction(MakeShared<CloseBoxAction>(locker));
}

void CharacterComponent::GoAway(CharacterComponent& target)
{
    SetAction(MakeShared<GoAwayAction>(target));
}

void CharacterComponent::DoAction()
{
    if (!_action)
        return;
    // Off the slot first, so that doing it may queue the next one.
    const Shared<CharacterAction> action = std::exchange(_action, nullptr);
    const unsigned distance = GetTargetDistance(action->ActivationPoint(), GetTransform().Position());
    const int range = action->ActivationRange();
    // A negative range means that any distance will do. With a range of 2, a distance of 2
    // performs the action and 3 gives the message instead; an action out of range is not kept for
    // a second try.
    if (range < 0 || distance <= static_cast<unsigned>(range)) {
        action->Do(*this);
        return;
    }
    if (Game::World())
        Game::World()->Msg(true, "notification.you.cantget");
}

void CharacterComponent::ToIdle(bool doAction)
{
    const Ref<engine::Animator> animator = GetAnimator();
    // ToBattle stays set while a wait is pending or the animator has not settled; a later call can
    // clear it.
    if (ToBattle && animator && !InWaiting && !_waitAnimation && AnimatorSettled(*animator))
        ToBattle = false;
    // Zeroed before the action runs, so that a movement the action starts is not wiped out.
    _moveSpeed = 0;
    _moveSpeedDesired = 0;
    if (doAction) {
        _running = false;
        DoAction();
    }
    if (mTarget)
        LookAt(mTarget->TargetPosition(), true);
}

void CharacterComponent::StopAction()
{
    _action = nullptr;
    if (!_useCallback)
        return;
    // With the callback gone, a late OnUse finds nothing to run. When none was pending there is no
    // use to cancel, and the trigger is left alone.
    _useCallback = nullptr;
    if (const Ref<engine::Animator> animator = GetAnimator())
        animator->ResetTrigger("Use");
}

void CharacterComponent::UseAnim(UseCallabck callback, const std::string& trigger)
{
    // Without an animator, or during another wait, the request is dropped: the callback is neither
    // kept nor run, and the caller is not told.
    if (!GetAnimator() || _waitAnimation)
        return;
    WaitAnimation();
    SetAnimTrigger(trigger);
    _useCallback = std::move(callback);
}

void CharacterComponent::FishAnim(UseCallabck callback)
{
    UseAnim(std::move(callback), "Fishing");
}

void CharacterComponent::OnUse()
{
    // Off the slot first, so that the callback may start the next use.
    const UseCallabck callback = std::exchange(_useCallback, nullptr);
    if (callback)
        callback();
}

void CharacterComponent::DoDialog(SceneObject& target, const TextResourceRef& customDialog)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        if (hud->Inventory() && hud->Inventory()->IsShown())
            hud->Inventory()->Close();
        if (hud->Barter() && hud->Barter()->IsShown())
            hud->Barter()->Close();
    }
    // The player's queued action and pending use are cancelled even when another character starts
    // the dialogue.
    if (const Ref<PlayerControl> player = Game::World() ? Game::World()->Player() : nullptr) {
        if (const Ref<CharacterComponent> playerCharacter = player->GetCharacterComponent())
            playerCharacter->StopAction();
    }

    const bool hallucinating = HasHallucinating();
    TextResourceRef script = customDialog;
    SceneObject* runOn = &target;
    if (const Ref<CharacterComponent> other = target.GetComponent<CharacterComponent>()) {
        const Shared<Character> listener = other->GetCharacter();
        const Shared<CharacterProto> role = listener ? listener->CharProto() : nullptr;
        const bool ghost = role && role->HasSpecialty(CharacterProto::SpecialtyMask::Ghost);
        // Hallucination overrides even a custom script, except towards a ghost, who keeps the
        // usual order: the custom script first, then the one from its prototype.
        if (hallucinating && !ghost)
            script = TextResourceRef(std::string(HallucinatingNPC));
        else if (!script.IsValid() && role)
            script = role->Dialog;
    } else if (hallucinating) {
        // A hallucinated object's script runs on the speaker, not on the object. Without
        // hallucination an object has only the custom script, and if that is invalid PlayState
        // does nothing.
        script = TextResourceRef(std::string(HallucinatingObject));
        runOn = &GetSceneObject();
    }
    PlayState(script, *runOn);
    LookAt(target.GetTransform().Position(), true);
}

void CharacterComponent::PlayState(const TextResourceRef& resource, SceneObject& object)
{
    if (!resource.IsValid() || !Game::World())
        return;
    const Shared<engine::TextAsset> text = resource.Get();
    if (text && !text->Text().empty())
        Game::World()->PlayState(StateNode::LoadSequenceFromString(text->Text(), resource.path),
                                 Ref<SceneObject>(&object), false);
}

void CharacterComponent::OnDialogBegin()
{
    CloseCommunication();
    InDialog = true;
    // A TalkEnd trigger still set from the last dialogue could end the new talk's animation at
    // once.
    if (const Ref<engine::Animator> animator = GetAnimator())
        animator->ResetTrigger("TalkEnd");
    if (Game::World())
        Game::World()->gameEvents().OnDialog(Ref<EntityComponent>(this), GameEvents::DialogEventType::DialogBegin);
}

void CharacterComponent::OnDialogEnd()
{
    // Cleared before the controller and the event's listeners are told, so that they no longer
    // find the character in dialogue.
    InDialog = false;
    SetAnimTrigger("TalkEnd");
    if (Controller)
        Controller->OnDialogEnd();
    _headLookTargetWeight = 0;
    if (Game::World())
        Game::World()->gameEvents().OnDialog(Ref<EntityComponent>(this), GameEvents::DialogEventType::DialogEnd);
}

void CharacterComponent::GoAway()
{
    // Unlike the overload with a target, this one moves at once and queues no action; without a
    // grid or a suitable node the character stays where it is.
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Node* const free = grid ? grid->FindClosestNode(GetTransform().Position(), GetPathId(), true, 1, true) : nullptr;
    if (free)
        MoveTo(free->GetPosition(), 0, true);
}

Ref<DoorComponent> CharacterComponent::FindDoorByLockable(const Node& node)
{
    if (!Game::World())
        return nullptr;
    for (const Ref<DoorComponent>& door : Game::World()->Entities().GetEntities<DoorComponent>()) {
        if (door && door->HasLockPoint(node.GetPosition()))
            return door;
    }
    return nullptr;
}

void CharacterComponent::WhoopGiveway(CharacterComponent& cc)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    // The name of the character addressed selects the set of remarks: for one named Guard and a
    // draw of 3 the key is giveway.Guard.3.
    const std::string key =
        "giveway." + cc.GetSceneObject().Name() + "." + std::to_string(Random::Range(0, GiveWayRemarks));
    hud->Whoop(Localization::Localize(key), GetWhoopPosition(), Ref<Transform>(&cc.GetTransform()),
               PlayerHUD::DefaultWhoopColor, nullptr);
}

} // namespace Zelk

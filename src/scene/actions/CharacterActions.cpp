/*
 * Carries out what characters do once they have walked up to something: use a target, talk, loot,
 * steal, pick locks, close lids and ask others to move. `Activate` settles the activation point
 * and starts the walk, and `Do` tests the situation again on arrival, since things may have
 * changed on the way. Most actions then play an animation and leave the real work to its callback,
 * which checks its target once more. Talking and using a target follow a moving target, so their
 * `Update` searches again when it enters another cell.
 */
#include "scene/actions/CharacterActions.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cmath>

namespace Zelk {

namespace {

/// Squared length below which an activation point counts as not found.
constexpr float NoPointSquared = 0.01f;
/// What working on something takes from the turn.
constexpr int ActionAP = 2;
/// What lies this far above or below is reached with the "Use" gesture rather than by bending down.
constexpr float PickupHeight = 2.0f;
/// Team mates are talked to from a little further off.
constexpr float TeamMateTalkDistance = 2.0f;
/// The random suffixes of a team mate's lock-picking remarks run from 1 to 4.
constexpr int LockerHelpFirst = 1;
// One past the last suffix, because the range leaves out its end.
constexpr int LockerHelpEnd = 5;
constexpr float LockPopupRise = 2.0f;
constexpr float ExpPopupWait = 1.0f;
constexpr float PopupSpeed = 1.0f;
constexpr int LockExpDivisor = 3;

bool BattleIsOn()
{
    // Counts as peace when there is no game.
    return Game::World() && Game::World()->battle().mInBattle;
}

void TellCantGet()
{
    if (Game::World())
        Game::World()->Msg(true, "notification.you.cantget");
}

std::string LockerHelpKey(std::string_view stem)
{
    // The stem ends in an underscore, so "fail_" becomes, for example, "fail_3".
    return std::string(stem) + std::to_string(Random::Range(LockerHelpFirst, LockerHelpEnd));
}

/// A team mate's remark over its own head.
void RemarkAbove(CharacterComponent& speaker, const std::string& key)
{
    const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr;
    if (hud)
        hud->Whoop(Localization::Localize(key), speaker.GetWhoopPosition(), Ref<Transform>(&speaker.GetTransform()),
                   PlayerHUD::DefaultWhoopColor, nullptr);
}

void PlayLockSound(bool done)
{
    if (const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr)
        hud->PlayUISound(done ? hud->m_Sounds.m_LockpickDone : hud->m_Sounds.m_LockpickFail);
}

/// Electronic locks ask for half the lock picking and half the science.
int LockSkill(Character& picker, const Locker& lock)
{
    // A lock picking of 60 with a science of 40 counts as 50 here.
    if (lock.lockType == Locker::LockType::Electronic)
        return picker.Stats().Lockpick() / 2 + picker.Stats().Science() / 2;
    return picker.Stats().Lockpick();
}

/// The popups of an attempt float over the top of the locker.
Vector3 LockPopupPoint(CharacterComponent& picker, LockerComponent& locker)
{
    Vector3 point = locker.GetTransform().Position() + picker.GetWhoopPosition();
    // A collider replaces only the height: with its top at 1.5 the popup appears at 3.5. Without
    // one, the sum above stands.
    if (const Ref<engine::Collider> collider = locker.GetSceneObject().GetComponentInChildren<engine::Collider>())
        point.y = collider->GetBounds().Max().y + LockPopupRise;
    return point;
}

void CreditLockExperience(CharacterComponent& picker, Character& character, int exp)
{
    if (character.IsPlayer()) {
        if (Game::World()) {
            // The message shows the number that `AddExp` answers, not `exp` itself.
            const int given = Game::World()->AddExp(exp, false);
            Game::World()->Msg(false, "notification.locker.open", std::to_string(given));
        }
        return;
    }
    RemarkAbove(picker, LockerHelpKey("notification.tm_locker_help.open_"));
    // Only this credit depends on the character being valid; the remark and the popup come either
    // way.
    if (character.IsValid())
        character.ProtoStats().ExperiencePointsObservable.Inc(exp);
    picker.OnCollectExp(exp);
    picker.WhoopPopup(engine::Text::Format(Localization::Localize("popups.exp"), exp), PlayerHUD::DefaultWhoopColor,
                      ExpPopupWait, PopupSpeed);
}

/// The attempt at the animation's use event: witnesses first, then the skill against the lock.
void PickLock(CharacterComponent& picker, LockerComponent& locker)
{
    const Shared<Locker> lock = locker.locker();
    const Shared<Character> character = picker.GetCharacter();
    // The pointers go first because the later tests use them. When `TrySteal` answers false, the
    // attempt ends before any event is sent or dice are thrown.
    if (!lock || !character || !picker.TrySteal(lock->fraction) || !lock->IsLocked())
        return;
    if (Game::World())
        Game::World()->gameEvents().OnLockInteract(Ref<LockerComponent>(&locker),
                                                   GameEvents::LockInteractEventType::LockPick);
    const int skill = LockSkill(*character, *lock);
    const int level = lock->lockLevel;
    const int dice = picker.GetDice(0, skill);
    // Below half the lock's level there is no chance at all: at level 60 a skill of 29 ends here,
    // whatever the dice say and even with the perk. This way out shows a message or a remark but
    // no popup.
    if (skill < level / 2) {
        PlayLockSound(false);
        if (character->IsPlayer() && Game::World())
            Game::World()->Msg(false, "notification.locker.noskill");
        else if (!character->IsPlayer())
            RemarkAbove(picker, LockerHelpKey("notification.tm_locker_help.fail_"));
        return;
    }
    const Vector3 popupPoint = LockPopupPoint(picker, locker);
    // The dice must beat half the level: at level 60 a 31 opens the lock and a 30 does not. With
    // the perk any throw will do, provided the skill passed the test above.
    if (dice > level / 2 || character->HasPerk(Perk::SP_Lockpick)) {
        // Level 0 is what marks the lock as opened. The experience below still counts from
        // `level`, which was copied before this.
        lock->lockLevel = 0;
        PlayLockSound(true);
        // Level 50 earns 50 / 3 = 16 points; level 2 would round down to 0 and is raised to 1.
        CreditLockExperience(picker, *character, std::max(1, level / LockExpDivisor));
        if (Game::World())
            Game::World()->gameEvents().OnLockInteract(Ref<LockerComponent>(&locker),
                                                       GameEvents::LockInteractEventType::LockCrack);
        // The unlock is counted in the player's results even when a team mate did the work.
        if (const Ref<CharacterComponent> player = Game::PlayerCharacter(); player && player->GetCharacter())
            player->GetCharacter()->results().AddData(CharacterResults::Data::Unlock, 1);
        CharacterComponent::WhoopPopupPosition(Localization::Localize("popups.unlock"), PlayerHUD::SuccessWhoopColor,
                                               popupPoint, 0, PopupSpeed);
        return;
    }
    PlayLockSound(false);
    if (character->IsPlayer() && Game::World())
        Game::World()->Msg(false, "notification.locker.fail");
    else if (!character->IsPlayer())
        RemarkAbove(picker, LockerHelpKey("notification.tm_locker_help.fail_"));
    CharacterComponent::WhoopPopupPosition(Localization::Localize("popups.fail"), PlayerHUD::FailWhoopColor, popupPoint,
                                           0, PopupSpeed);
}

/// A walk that follows its target: search from the owner's cell to the nearest end node it can see from.
bool WalkToNearest(CharacterComponent& owner, const std::vector<Node*>& ends, Vector3& activationPoint, int range)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Node* const start = grid ? grid->FindNode(owner.GetTransform().Position()) : nullptr;
    // False tells the caller that there is no way. An empty list is an ordinary case, since
    // `KeepVisible` may have removed every cell.
    if (!start || ends.empty())
        return false;
    // The last argument switches the level's walking costs on in peace and off in battle, as in
    // `CharacterAction::SetTarget`.
    Node* const found =
        grid->FindPathDijkstra(owner.GetPathId(), start->GetPosition(), ends, true, false, !BattleIsOn());
    if (!found)
        return false;
    // Written only once a cell is found, so a failed search leaves the caller's point as it was.
    activationPoint = found->GetPosition();
    owner.MoveTo(activationPoint, range, true);
    return true;
}

/// The cells of `ends` from which the owner sees the target.
void KeepVisible(CharacterComponent& owner, const ITargetable& target, std::vector<Node*>& ends)
{
    // A cell is judged by what the owner would see from there, not from where it stands now.
    std::erase_if(ends, [&](const Node* node) { return !owner.CheckVisibilityByPos(target, node->x, node->y); });
}

} // namespace

void WalkToActivationPoint(CharacterComponent& owner, const Vector3& point, int range)
{
    // A point close to the zero vector means that none was found, and the owner stays put. A
    // length of 0.05 squares to 0.0025 and is ignored; 0.2 squares to 0.04 and is walked to.
    if (engine::SqrMagnitude(point) > NoPointSquared)
        owner.MoveTo(point, range, true);
}

void SpendActionPoints(CharacterComponent& owner, int points)
{
    if (const Shared<Character> character = owner.GetCharacter())
        character->SetAP(character->AP() - points);
}

std::string ReachGesture(const CharacterComponent& owner, const Vector3& point)
{
    // Above and below count alike. A difference of 1.9 gives "Pickup", and exactly 2 already gives
    // "Use".
    const float rise = std::abs(point.y - owner.GetTransform().Position().y);
    return rise < PickupHeight ? "Pickup" : "Use";
}

// ----- Following a target

CharacterComponent::ProcessTargetAction::ProcessTargetAction(ITargetable& target, int distance) : _target(&target)
{
    // The range is one cell less than the distance: 5 becomes 4. It must not fall below 0, because
    // -1 would mean any distance, so both 1 and 0 become 0.
    _activationRange = std::max(distance - 1, 0);
}

void FollowingAction::Activate(CharacterComponent& owner)
{
    // Nothing is followed in battle. With the owner cleared, `Update` returns early and so does
    // the `Do` of both following actions.
    if (BattleIsOn()) {
        _owner = nullptr;
        _canUpdate = false;
        return;
    }
    _canUpdate = true;
    _owner = Ref<CharacterComponent>(&owner);
    // The first search runs at once, so the walk does not have to wait for the next frame.
    Update();
}

void FollowingAction::Update()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const std::optional<Vector3> target = TargetPosition();
    if (!_canUpdate || !_owner || !target || !grid)
        return;
    Node* const ownNode = grid->FindNode(_owner->GetTransform().Position());
    Node* const targetNode = grid->FindNode(*target);
    // A search is made only when the target has changed cell, which spares one in each frame. A
    // target off the grid counts as cell -1.
    if (!ownNode || (targetNode ? targetNode->ID : -1) == _targetNode)
        return;
    _targetNode = targetNode ? targetNode->ID : -1;
    // An owner on its way whose present cell fails this test keeps the walk it has. The target's
    // cell is already stored, so the next try comes when the target changes cell again.
    if (_owner->HasPath() && !ownNode->CanWalkable(_owner->GetPathId(), true))
        return;
    if (WalkToNearest(*_owner, EndNodes(*_owner), _activationPoint, _activationRange))
        return;
    // No way is left, so the owner stops and following ends until the next `Activate`. A range of
    // -1 lifts the limit on distance, which leaves it to the sight test in `Do` whether the action
    // still works from here.
    _activationRange = -1;
    _owner->Stop(false);
    _canUpdate = false;
}

std::optional<Vector3> CharacterComponent::ProcessTargetAction::TargetPosition() const
{
    // An empty answer, once the target is gone, makes `Update` do nothing.
    return _target ? std::optional(_target->TargetPosition()) : std::nullopt;
}

std::vector<Node*> CharacterComponent::ProcessTargetAction::EndNodes(CharacterComponent& owner) const
{
    const Ref<CharacterComponent> character = _target.As<CharacterComponent>();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    // A target that is not a character gets no end cells. `WalkToNearest` then fails, and the
    // owner stops where it is.
    if (!character || !grid)
        return {};
    Node* const closest =
        grid->FindClosestNode(character->GetTransform().Position(), character->GetPathId(), true, 1, true);
    if (!closest)
        return {};
    // There is just this one candidate, so if the target cannot be seen from it the list ends up
    // empty.
    std::vector<Node*> ends{closest};
    KeepVisible(owner, *_target, ends);
    return ends;
}

void CharacterComponent::ProcessTargetAction::Do(CharacterComponent& owner)
{
    // The owner can be in battle or out of sight by the time it arrives. Characters other than the
    // player do nothing here.
    if (BattleIsOn() || !_owner || !_target || !owner.CheckVisibility(*_target) || !owner.IsPlayer())
        return;
    owner.LookAt(_target->TargetPosition(), true);
    // The callback runs later, during the animation. It copies these references rather than using
    // the action, which need not exist by then.
    const Ref<ITargetable> target = _target;
    const Ref<CharacterComponent> user = _owner;
    owner.UseAnim(UseCallabck(&owner,
                              [target, user] {
                                  // The controller is looked up when the callback runs, so it is
                                  // the one in charge at that moment; if it is not a
                                  // `PlayerControl`, nothing happens.
                                  const Ref<CharacterControl> control = user ? user->GetController() : nullptr;
                                  if (const Ref<PlayerControl> player = control.As<PlayerControl>(); player && target)
                                      player->ProcessTarget(*target, false);
                              }),
                  "Use");
}

// ----- Talking

CharacterComponent::DialogAction::DialogAction(CharacterComponent& target) : _target(&target)
{
    _activationRange = 0;
}

std::vector<Node*> CharacterComponent::DialogAction::EndNodes(CharacterComponent& owner) const
{
    // `Update` calls this only after `TargetPosition` has given a value, so the target is set
    // here.
    const Shared<Character> character = _target->GetCharacter();
    // The prototype can widen the talking distance: an addition of 1.5 becomes 3.5 for a team
    // mate. Without a character or a prototype it starts from 0.
    float addDist = character && character->CharProto() ? character->CharProto()->TalkAddDist : 0;
    if (character && character->IsTeammate())
        addDist += TeamMateTalkDistance;
    std::vector<Node*> ends = GameUtils::GetInteractiveEntityWalkableNodes(*_target, owner.GetPathId(), addDist);
    // Widening the distance can bring in cells behind a wall, from which the talk would be refused
    // on arrival.
    KeepVisible(owner, *_target, ends);
    return ends;
}

std::optional<Vector3> CharacterComponent::DialogAction::TargetPosition() const
{
    return _target ? std::optional(_target->GetTransform().Position()) : std::nullopt;
}

void CharacterComponent::DialogAction::Do(CharacterComponent& owner)
{
    // Talk starts straight away on arrival, with no gesture and no callback in between.
    if (BattleIsOn() || !_owner || !_target)
        return;
    // The target may have moved out of sight since the cell was chosen. The player is told,
    // whereas an inactive target below is passed over in silence.
    if (!owner.CheckVisibility(*_target)) {
        TellCantGet();
        return;
    }
    if (_target->GetSceneObject().ActiveInHierarchy())
        owner.DoDialog(_target->GetSceneObject(), TextResourceRef());
}

// ----- Pockets

void CharacterComponent::PocketAction::Activate(CharacterComponent& owner)
{
    // `SetTarget` changes the point only when some cell can be reached. If the point is still zero
    // after it, no walk begins.
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void CharacterComponent::PocketAction::Do(CharacterComponent& owner)
{
    if (!target)
        return;
    // The callback needs its own references, as the action may be gone when it runs.
    const Ref<CharacterComponent> body = target;
    const Ref<CharacterComponent> looter(&owner);
    owner.UseAnim(UseCallabck(&owner,
                              [body, looter] {
                                  // The body may have vanished or been switched off during the
                                  // gesture. The false marks plain looting; `StealAction` makes
                                  // the same call with true.
                                  if (body && body->GetSceneObject().ActiveInHierarchy())
                                      looter->DoPocket(*body, false);
                              }),
                  ReachGesture(owner, target->GetTransform().Position()));
}

void CharacterComponent::StealAction::Activate(CharacterComponent& owner)
{
    // The approach is the same as for looting; what sets a theft apart is in `Do`.
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void CharacterComponent::StealAction::Do(CharacterComponent& owner)
{
    // A theft is dropped without a word while either of the two is in a dialogue.
    if (!target || owner.InDialog || target->InDialog)
        return;
    // Looting has no such sight test; a theft needs the victim in view on arrival.
    if (!owner.CheckVisibility(*target)) {
        TellCantGet();
        return;
    }
    const Ref<CharacterComponent> victim = target;
    const Ref<CharacterComponent> thief(&owner);
    owner.UseAnim(UseCallabck(&owner,
                              [victim, thief] {
                                  // The victim is checked again because the gesture takes time;
                                  // the true makes this a theft.
                                  if (victim && victim->GetSceneObject().ActiveInHierarchy())
                                      thief->DoPocket(*victim, true);
                              }),
                  "Use");
}

// ----- Locks and lids

CharacterComponent::LockpickAction::LockpickAction(LockerComponent& locker) : lockerComponent(&locker)
{
    _activationRange = 0;
}

void CharacterComponent::LockpickAction::Activate(CharacterComponent& owner)
{
    const Shared<Character> character = owner.GetCharacter();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr;
    // Only a character other than the player speaks up before trying, and only when both the
    // player and the HUD are there.
    if (character && !character->IsPlayer() && player && hud)
        hud->Whoop(Localization::Localize(LockerHelpKey("notification.tm_locker_help.ask_")), owner.GetWhoopPosition(),
                   Ref<Transform>(&player->GetTransform()), PlayerHUD::DefaultWhoopColor, nullptr);
    if (lockerComponent)
        SetTarget(owner, *lockerComponent);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void CharacterComponent::LockpickAction::Do(CharacterComponent& owner)
{
    const Shared<Locker> lock = lockerComponent ? lockerComponent->locker() : nullptr;
    // Someone may have opened the lock during the walk. This is tested before the action points
    // are taken, so arriving too late costs nothing.
    if (!lock || !lock->IsLocked())
        return;
    // The price is paid as the gesture begins, so it is the same for success and failure.
    SpendActionPoints(owner, ActionAP);
    const Ref<LockerComponent> locker = lockerComponent;
    const Ref<CharacterComponent> picker(&owner);
    owner.UseAnim(UseCallabck(&owner,
                              [locker, picker] {
                                  // `PickLock` tests the lock again, as it may have been opened
                                  // during the gesture.
                                  if (locker)
                                      PickLock(*picker, *locker);
                              }),
                  "Use");
}

CharacterComponent::CloseBoxAction::CloseBoxAction(LockerComponent& locker) : lockerComponent(&locker)
{
    _activationRange = 0;
}

void CharacterComponent::CloseBoxAction::Activate(CharacterComponent& owner)
{
    if (lockerComponent)
        SetTarget(owner, *lockerComponent);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void CharacterComponent::CloseBoxAction::Do(CharacterComponent& owner)
{
    // Tested before the action points are taken, so a locker that is gone costs nothing.
    if (!lockerComponent)
        return;
    SpendActionPoints(owner, ActionAP);
    const Ref<LockerComponent> locker = lockerComponent;
    owner.UseAnim(UseCallabck(&owner,
                              [locker] {
                                  // The locker can still disappear during the gesture; the points
                                  // spent above are not given back.
                                  if (!locker)
                                      return;
                                  // Closing comes before the event, so its listeners meet a locker
                                  // on which `Close` has already run.
                                  locker->Close();
                                  if (Game::World())
                                      Game::World()->gameEvents().OnLockInteract(
                                          locker, GameEvents::LockInteractEventType::LockClose);
                              }),
                  "Use");
}

// ----- Making way

void CharacterComponent::GoAwayAction::Activate(CharacterComponent& owner)
{
    // The owner first walks up to the character that is to make way.
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void CharacterComponent::GoAwayAction::Do(CharacterComponent& owner)
{
    // Out of sight, the request lapses silently; talking and stealing tell the player in that
    // case.
    if (!target || !owner.CheckVisibility(*target))
        return;
    const Ref<CharacterComponent> other = target;
    owner.UseAnim(UseCallabck(&owner,
                              [other] {
                                  // The owner only makes the gesture; it is the other character
                                  // that moves off, if it still exists.
                                  if (other)
                                      other->GoAway();
                              }),
                  "Use");
}

} // namespace Zelk

/*
 * Drives a character's animator from its game state and steers the procedural head look and the
 * ragdoll. SetupAnimatorTriggers reads which parameters the current controller has and must run
 * before UpdateAnimState can send any, and again whenever the controller changes. UpdateAnimState
 * then smooths the speed, turns the body, blends the battle stance and sets the playback speed, in
 * that order. Values go out through SetupAnimParam, which remembers the last one sent and skips
 * repeats. The head look has its own update, and the ragdoll switches it off.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/HeadLookSolver.h"
#include "scene/character/CharacterComponent.h"
#include "scene/character/Surroundings.h"
#include "scene/control/CharacterControl.h"
#include "scene/ragdoll/CharacterRagdoll.h"

#include <algorithm>

namespace Zelk {
namespace {

/// The share of the way to the wanted speed that the animation takes each frame.
constexpr float SpeedFollow = 0.1f;
/// Above this the character counts as moving and turns the plain way.
constexpr float MovingSpeed = 0.1f;
// Multiplied by the frame time to give the share for Slerp: a frame of 0.02 s covers 5 * 0.02 =
// 0.1 of the angle that is left, so the turn slows down as it nears its end.
constexpr float TurnPerSecond = 5;
/// How fast the battle stance blends in, and out where nothing else ends it, per second.
constexpr float BattleBlendPerSecond = 4;
/// How slowly the battle stance fades on its own once the battle is over.
constexpr float BattleFadePerSecond = 0.5f;
/// In battle, characters this far from what the camera looks at (squared) play five times as fast.
constexpr float FarFromCameraSquared = 2500;
// Also applies while the character stands still, since it scales the whole animator and not the
// walking speed.
constexpr float FarSpeedMultiplier = 5;
/// A stun of this many turns or more lasts until something ends it.
constexpr int UnlimitedStun = 100;

// The bones are left unset here: InitHeadLook copies the segment and fills in first and last for
// the body at hand.
const HeadLookSolver::Segment SpineSegment{.responsiveness = 2.5f,
                                           .thresholdAngleDifference = 30,
                                           .bendingMultiplier = 0.6f,
                                           .maxAngleDifference = 90,
                                           .maxBendingAngle = 40};
const HeadLookSolver::Segment NeckSegment{.responsiveness = 4,
                                          .thresholdAngleDifference = 0,
                                          .bendingMultiplier = 0.7f,
                                          .maxAngleDifference = 30,
                                          .maxBendingAngle = 80};
// Below the hips.
constexpr std::string_view SpineFirstBone = "Spine";
constexpr std::string_view SpineLastBone = "Spine/Spine1/Spine2";
constexpr std::string_view NeckFirstBone = "Spine/Spine1/Spine2/Neck";
constexpr std::string_view NeckLastBone = "Spine/Spine1/Spine2/Neck/Head";

// Sums the straight legs from `from` through each node in turn. From (0,0,0) with nodes at (3,0,0)
// and (3,0,4) the result is 3 + 4 = 7.
float RemainingPathLength(const Vector3& from, const std::vector<Node>& path)
{
    // An empty path has no front(), so this check must come before the first leg is measured.
    if (path.empty())
        return 0;
    float length = engine::Distance(from, path.front().GetPosition());
    for (std::size_t index = 1; index < path.size(); ++index)
        length += engine::Distance(path[index - 1].GetPosition(), path[index].GetPosition());
    return length;
}

// Gives null where the model has no object at that path, which InitHeadLook reports once for all
// four bones.
Ref<Transform> BoneBelow(const Transform& hips, std::string_view path)
{
    const Ref<SceneObject> bone = hips.GetSceneObject().Find(path);
    return bone ? Ref<Transform>(bone->GetTransform()) : nullptr;
}

} // namespace

void CharacterComponent::SetupAnimatorTriggers()
{
    // The helper is bound to this character even when no animator is found below.
    _turnHelper.SetCharacter(*this);
    if (!_animation)
        _animation = GetAnimator();
    if (!_animation) {
        // With the list empty, HasAnimatorParameter answers false for any name.
        _parameters.clear();
        return;
    }
    const std::span<const engine::AnimatorParameter> parameters = _animation->Parameters();
    // Must be filled before the lines below, as both the flags and the AnimParam objects are
    // looked up in this list.
    _parameters.assign(parameters.begin(), parameters.end());

    _hasBattleOut = HasAnimatorParameter("BattleOut");
    _hasAnimParamDodge = HasAnimatorParameter("Dodge");
    _hasAnimParamRandomIdle = HasAnimatorParameter("RandomIdle");
    _hasAnimParamWeaponType = HasAnimatorParameter("WeaponType");
    _hasAnimParamShield = HasAnimatorParameter("HasShield");
    _hasAnimParamHasDestinationDistance = HasAnimatorParameter("DestinationDistance");
    _hasWaitAnimation = HasAnimatorParameter("WaitAnimation");

    // These objects are built anew on each call, so the hashes and remembered values of an earlier
    // controller do not carry over.
    _animParamSpeed = AnimParam<float>("Speed", 1, _parameters);
    _animParamDestinationDistance = AnimParam<float>("DestinationDistance", 0, _parameters);
    _animParamRotationSpeed = AnimParam<float>("RotationSpeed", 0, _parameters);
    _animParamPanic = AnimParam<float>("Panic", 0, _parameters);
    _animParamInBattle = AnimParam<float>("InBattle", 0, _parameters);
    _animParamBattleMode = AnimParam<bool>("BattleMode", false, _parameters);
    _animParamHasPath = AnimParam<bool>("HasPath", false, _parameters);
    _animParamJoyMovement = AnimParam<bool>("JoyMovement", false, _parameters);
}

bool CharacterComponent::HasAnimatorParameter(std::string_view paramName) const
{
    return std::ranges::any_of(_parameters,
                               [&](const engine::AnimatorParameter& parameter) { return parameter.name == paramName; });
}

void CharacterComponent::SetupAnimParam(AnimParam<float>& param, float value)
{
    // The remembered value stays untouched when nothing is sent, so a value refused for want of an
    // animator is still sent once there is one.
    if (!param.IsValid() || !_animation || engine::Approximately(param.value, value))
        return;
    param.value = value;
    _animation->SetFloat(param.hash, value);
}

void CharacterComponent::SetupAnimParam(AnimParam<bool>& param, bool value)
{
    if (!param.IsValid() || !_animation || param.value == value)
        return;
    param.value = value;
    _animation->SetBool(param.hash, value);
}

// Meant to run once per frame: the speed smoothing advances by a fixed share per call, while the
// turn and the battle blend use the frame time.
void CharacterComponent::UpdateAnimState()
{
    if (!_animation)
        return;
    const Shared<Character> character = GetCharacter();
    const bool inBattle = character && character->InBattle();
    const bool worldView = Surroundings::InWorldView();

    // A custom speed takes effect at once: 1.5 with a wanted speed of 2 gives 3. Without it the
    // speed closes a tenth of the gap per call, so from 0 towards 2 it goes 0.2, then 0.38.
    if (_customSpeed > 0)
        _moveSpeed = _customSpeed * _moveSpeedDesired;
    else
        _moveSpeed = engine::Lerp(_moveSpeed, _moveSpeedDesired, SpeedFollow);
    // Only the parameter is doubled in the world view; _moveSpeed keeps its value for the
    // MovingSpeed test below.
    SetupAnimParam(_animParamSpeed, worldView ? _moveSpeed * 2 : _moveSpeed);

    Transform& transform = GetTransform();
    // The validity check spares measuring the whole path for controllers that do not use the
    // distance.
    if (_animParamDestinationDistance.IsValid())
        SetupAnimParam(_animParamDestinationDistance, RemainingPathLength(transform.Position(), _path));

    bool turnedInPlace = false;
    if (!_preventRotation) {
        if (worldView && Surroundings::DrivingVehicle()) {
            // A driver takes the wanted direction at once, with no easing.
            transform.SetRotation(_destinationOrientation);
        } else if (_waitAnimation || !_animParamRotationSpeed.IsValid() || _moveSpeed > MovingSpeed || inBattle) {
            // Because the speed fades by a tenth per call, a character that stops from speed 2
            // still turns this way for 28 calls before it falls below MovingSpeed.
            transform.SetRotation(engine::Slerp(transform.Rotation(), _destinationOrientation,
                                                engine::Time::DeltaTime() * TurnPerSecond));
        } else {
            // Turning on the spot is left to the helper, which works with the animator; its
            // rotation is copied back to the body.
            _turnHelper.Update(*_animation, transform.Rotation(), _destinationOrientation);
            transform.SetRotation(_turnHelper.CurrenRotation());
            turnedInPlace = true;
        }
    }
    // When something else turned the body, or nothing did, the helper is given the actual
    // rotation, so it does not go on from an old one.
    if (!turnedInPlace)
        _turnHelper.Reset(transform.Rotation());
    // Sent after the Reset above, so the parameter reflects this frame's way of turning.
    if (_animParamRotationSpeed.IsValid())
        SetupAnimParam(_animParamRotationSpeed, _turnHelper.RotAnimParam());

    // Has to come before SettleOutOfBattle, which clears a stun that this call still needs to see
    // in order to hold back "BattleOut".
    UpdateBattleBlend(inBattle);

    SetupAnimParam(_animParamInBattle, _toBattleTimer);
    SetupAnimParam(_animParamHasPath, !_path.empty());
    SetupAnimParam(_animParamJoyMovement, directioanlRequest.NeedMove());
    SetupAnimParam(_animParamBattleMode, inBattle);
    SetupAnimParam(_animParamPanic, Controller && Controller->HasPanic() ? 1.0f : 0.0f);

    if (inBattle)
        _speedMultiplier = FarFromCamera() ? FarSpeedMultiplier : 1.0f;
    else
        SettleOutOfBattle(character.Get());
    UpdateAnimatorSpeed();
}

// Moves _toBattleTimer between 0 and 1 by membership of the battle queue, while the "BattleOut"
// trigger follows `inBattle`. Blending in takes 1 / 4 = 0.25 s, fading on its own 1 / 0.5 = 2 s.
void CharacterComponent::UpdateBattleBlend(bool inBattle)
{
    const Ref<Game>& game = Game::World();
    const bool queued = game && game->battle().InBattleQueue(*this);
    const float delta = engine::Time::DeltaTime();
    // While a path is being walked, _animInBattle is not brought up to date, so the end of a
    // battle is noticed here only once the path is empty.
    if (!_hasBattleOut || !_path.empty()) {
        _toBattleTimer = engine::MoveTowards(_toBattleTimer, queued ? 1.0f : 0.0f, BattleBlendPerSecond * delta);
        return;
    }
    if (queued)
        _toBattleTimer = engine::MoveTowards(_toBattleTimer, 1, BattleBlendPerSecond * delta);
    else
        _toBattleTimer = engine::MoveTowards(_toBattleTimer, 0, BattleFadePerSecond * delta);
    // Makes the trigger fire on the change only, not on every frame out of battle.
    if (_animInBattle == inBattle)
        return;
    _animInBattle = inBattle;
    if (!inBattle && !HasStun())
        SetAnimTrigger("BattleOut");
}

bool CharacterComponent::FarFromCamera() const
{
    const Ref<Game>& game = Game::World();
    if (!game || !game->cameraControl())
        return false;
    const Vector3 lookAt = game->cameraControl()->GetLookAtPostion();
    // Compared squared to spare a root: 2500 stands for a distance of 50.
    return engine::SqrMagnitude(lookAt - GetTransform().Position()) > FarFromCameraSquared;
}

void CharacterComponent::SettleOutOfBattle(Character* character)
{
    // Undoes the fast playback that a battle far from the camera may have left behind.
    _speedMultiplier = 1;
    if (!character)
        return;
    // Out of battle there are no turns to spend the points of.
    character->SetAP(character->Stats().ActionPoints());
    const int stun = character->StunLeft();
    // Stuns of 1 to 99 turns end here, since no turns pass to count them down; 100 or more stay.
    if (stun >= 1 && stun < UnlimitedStun) {
        // UpdateBattleBlend may have returned early with this still true. Left so, it would fire
        // "BattleOut" on a later frame, after the wake-up.
        _animInBattle = false;
        character->SetStunLeft(0);
        SetAnimTrigger("Wakeup");
    }
}

void CharacterComponent::UpdateAnimatorSpeed()
{
    if (_animation)
        _animation->SetSpeed(GetSpeedMultiplier() * _animatorSpeed);
}

// The speed is stored, so the refresh at the end of each UpdateAnimState applies it again instead
// of losing it.
void CharacterComponent::SetAnimSpeed(float speed)
{
    _animatorSpeed = speed;
    UpdateAnimatorSpeed();
}

void CharacterComponent::PlayAnim(const std::string& anim)
{
    // The idle timer restarts even if the animation is then not played.
    lastRandomIdleTimer = 0;
    if (!IsActiveAndEnabled())
        return;
    const Ref<engine::Animator> animator = _animation ? _animation : GetAnimator();
    if (!animator) {
        Log::Error("PlayAnim: '{}' trying to play '{}' but Animator is null", GetSceneObject().Name(), anim);
        return;
    }
    animator->Play(anim);
}

void CharacterComponent::PlayCrossAnim(const std::string& anim, float fade)
{
    lastRandomIdleTimer = 0;
    if (const Ref<engine::Animator> animator = _animation ? _animation : GetAnimator())
        animator->CrossFade(anim, fade);
}

void CharacterComponent::SetAnimTrigger(const std::string& name)
{
    if (const Ref<engine::Animator> animator = _animation ? _animation : GetAnimator())
        animator->SetTrigger(name);
}

void CharacterComponent::InitHeadLook()
{
    if (!IsHuman())
        return;
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    if (!skeleton || !skeleton->HipsLink)
        return;
    const Transform& hips = *skeleton->HipsLink;
    HeadLookSolver::Segment spine = SpineSegment;
    spine.first = BoneBelow(hips, SpineFirstBone);
    spine.last = BoneBelow(hips, SpineLastBone);
    HeadLookSolver::Segment neck = NeckSegment;
    neck.first = BoneBelow(hips, NeckFirstBone);
    neck.last = BoneBelow(hips, NeckLastBone);
    // Only a warning: the solver is still built, with null for the bones that were not found.
    if (!spine.first || !spine.last || !neck.first || !neck.last)
        Log::Warning("{}: the skeleton lacks a bone of the spine or neck; the head looks only as far as it can",
                     GetSceneObject().Path());
    _headLook = std::make_unique<HeadLookSolver>(GetTransform(), std::vector{spine, neck});
    // Starts without influence; UpdateHeadLook has to bring it in.
    _headLook->effect = 0;
}

void CharacterComponent::BeginHeadLook(const Vector3& pos)
{
    _headLookTarget = pos;
    _headLookTargetWeight = 1;
}

void CharacterComponent::EndHeadLook()
{
    // The target point is kept, so the solver is still driven towards the last point, now with
    // weight 0.
    _headLookTargetWeight = 0;
}

void CharacterComponent::UpdateHeadLook()
{
    // _headLookState can mute the look without forgetting the wanted weight, which counts again
    // once the state is back.
    if (_headLook)
        _headLook->Drive(_headLookTarget, _headLookState ? _headLookTargetWeight : 0, engine::Time::DeltaTime());
}

float CharacterComponent::HeadLookEffect() const
{
    return _headLook ? _headLook->effect : 0;
}

void CharacterComponent::ApplyRagdoll()
{
    // Created on first use and kept, while Start runs on every call.
    if (!_ragdoll)
        _ragdoll = std::make_unique<CharacterRagdoll>(*this);
    _ragdoll->Start();
    // Both are needed: clearing the effect alone would let the next UpdateHeadLook drive it up
    // again.
    _headLookTargetWeight = 0;
    if (_headLook)
        _headLook->effect = 0;
}

std::optional<Node> CharacterComponent::GetDestination() const
{
    // No path means no destination, not the character's own position.
    if (_path.empty())
        return std::nullopt;
    return _path.back();
}

} // namespace Zelk

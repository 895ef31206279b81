/*
 * Computes the facing of an idle character frame by frame without setting it on the body: the body
 * has to be turned to CurrenRotation before the next Update, or the turn is dropped. BeginTurn
 * fixes the start, goal, sign and length of a turn, ProcessRotation moves along it, and Reset ends
 * it. A head-only turn leaves the computed facing unchanged.
 */
#include "scene/body/AnimTurnHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {
namespace {

/// A new facing closer than this to the last one asked for is not worth a turn.
constexpr float MinTurnDegrees = 10;
constexpr float QuarterTurn = 90;
/// How far ahead of the eyes a look in the new direction goes.
constexpr float LookAheadDistance = 10;
/// The share of the way that the turn parameter follows the turn each frame.
constexpr float RotationParamFollow = 0.05f;

bool IsStandingIdle(engine::Animator& animator)
{
    return animator.CurrentState(0).IsName("Idle") && !animator.IsInTransition(0);
}

} // namespace

void AnimTurnHelper::SetCharacter(CharacterComponent& character)
{
    _character = Ref<CharacterComponent>(&character);
}

void AnimTurnHelper::SetCurves(engine::Curve curve90, engine::Curve curve180)
{
    curve1 = std::move(curve90);
    curve2 = std::move(curve180);
}

void AnimTurnHelper::Update(engine::Animator& animator, const Quaternion& current, const Quaternion& desired)
{
    if (engine::Angle(current, currentRotation) > 0) {
        // Something else turned the body: follow it rather than fight it.
        Reset(current);
        return;
    }
    // Measured from the last accepted goal, so small changes add up: 6 degrees are ignored, but 6
    // more make 12 and can start a turn.
    const float delta = engine::Angle(desired, desiredRotation);
    if (delta > MinTurnDegrees && IsStandingIdle(animator))
        BeginTurn(animator, desired, delta);
    ProcessRotation(animator);
}

void AnimTurnHelper::BeginTurn(engine::Animator& animator, const Quaternion& desired, float delta)
{
    const float turn = engine::Angle(currentRotation, desired);
    if (MovesOnlyHead(turn)) {
        LookTowards(desired);
    } else {
        StopLooking();
        animator.SetTrigger("StartRotate");
    }
    weight = 0;
    if (headLook) {
        // A negative length ends the turn at once if ProcessRotation gets past its head-only test,
        // as after SetForceRotation during a look.
        rotationLen = -1;
    } else if (delta < QuarterTurn) {
        rotationLen = anim1Len;
    } else {
        // For 135 degrees the weight is 0.5 and the length about 1.67, halfway between the two
        // animations.
        weight = (delta - QuarterTurn) / QuarterTurn;
        rotationLen = engine::Lerp(anim1Len, anim2Len, weight);
    }
    const Vector3 turnAxis = engine::Cross(engine::Forward(desired), engine::Forward(currentRotation));
    // The axis points up when the goal lies to the left, so left turns get a negative angle.
    curAngle = turnAxis.y > 0 ? -turn : turn;
    lerpedAngle = curAngle / 180;
    startTime = engine::Time::Now();
    startRotation = currentRotation;
    desiredRotation = desired;
}

void AnimTurnHelper::ProcessRotation(engine::Animator&)
{
    // Measured from the fixed start: measured from the moving facing, a 90-degree turn would stall
    // once more than 15 degrees were done.
    if (MovesOnlyHead(engine::Angle(startRotation, desiredRotation)))
        return;
    const auto time = static_cast<float>(engine::Time::Now() - startTime);
    if (time > rotationLen) {
        Reset(desiredRotation);
        return;
    }
    if (curve1.IsEmpty() || curve2.IsEmpty())
        return;
    const float progress = time / rotationLen;
    const float t = engine::Clamp01(engine::Lerp(curve1.Evaluate(progress), curve2.Evaluate(progress), weight));
    currentRotation = engine::Slerp(startRotation, desiredRotation, t);
}

void AnimTurnHelper::Reset(Quaternion rotation)
{
    _forceRotation = false;
    startRotation = rotation;
    currentRotation = rotation;
    desiredRotation = rotation;
    curAngle = 0;
    StopLooking();
}

float AnimTurnHelper::RotAnimParam()
{
    const float target = MovesOnlyHead(std::abs(curAngle)) ? 0 : curAngle / 180;
    // Closes 5% of the gap per call. Reset leaves lerpedAngle alone, so after a 90-degree turn it
    // fades from 0.5 to 0.475 and onward instead of dropping to 0.
    lerpedAngle = engine::Lerp(lerpedAngle, target, RotationParamFollow);
    return lerpedAngle;
}

void AnimTurnHelper::LookTowards(const Quaternion& facing)
{
    if (!_character)
        return;
    _character->BeginHeadLook(_character->GetEyePosition() + engine::Forward(facing) * LookAheadDistance);
    headLook = true;
}

void AnimTurnHelper::StopLooking()
{
    if (!headLook)
        return;
    headLook = false;
    if (_character)
        _character->EndHeadLook();
}

} // namespace Zelk

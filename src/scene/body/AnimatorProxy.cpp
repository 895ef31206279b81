/*
 * Two separate components that set up an Animator from their described fields. One requests a
 * controller and installs it when the load reports back; the other writes a starting bool and
 * offers SetParam as an operation for later changes.
 */
#include "scene/body/AnimatorProxy.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Type.h"
#include "foundation/resources/ResourceManager.h"

namespace Zelk {

void AnimatorProxy::Describe(engine::Type<AnimatorProxy>& type)
{
    type.Field("animatorController", &AnimatorProxy::animatorController)
        .Field("forceOverride", &AnimatorProxy::forceOverride);
}

void AnimatorProxy::OnEnable()
{
    _animator = GetComponent<engine::Animator>();
    // Without forceOverride, an animator that already has a controller keeps it and no load is
    // started.
    if (!_animator || (_animator->Controller() && !forceOverride))
        return;
    animatorController.GetAsync({this, &AnimatorProxy::OnControllerLoaded});
}

void AnimatorProxy::OnControllerLoaded(const Shared<engine::OverrideSet>& controller)
{
    // A null result leaves the animator with whatever controller it had.
    if (_animator && controller)
        _animator->SetController(controller);
}

void AnimatorBoolFlagProxy::Describe(engine::Type<AnimatorBoolFlagProxy>& type)
{
    type.Field("_animator", &AnimatorBoolFlagProxy::_animator)
        .Field("_paramName", &AnimatorBoolFlagProxy::_paramName)
        .Field("_initValue", &AnimatorBoolFlagProxy::_initValue)
        .Operation("SetParam", &AnimatorBoolFlagProxy::SetParam);
}

void AnimatorBoolFlagProxy::OnCreate()
{
    SetParam(_initValue);
}

void AnimatorBoolFlagProxy::SetParam(bool value)
{
    if (_animator)
        _animator->SetBool(_paramName, value);
}

} // namespace Zelk

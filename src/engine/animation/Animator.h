#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/StateScript.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

class AnimatorController;
class Rig;
class StateMachine;

NAMED_ENUM(AnimatorCulling, AlwaysAnimate, CullUpdateTransforms);

/// Moves the objects below it as its controller says; see docs/content/animation.md.
///
/// States, scripts and events run every frame. The bones are posed only when something reads, moves or draws one of
/// them, so they are always right and cost nothing unseen. What code does to a bone holds until the next step, and
/// a disabled animator leaves the bones alone. States and parameters outlast being disabled or deactivated.
class Animator : public Component {
public:
    /// Stands for the first layer that has the state.
    static constexpr int AnyLayer = -1;

    Animator();
    ~Animator() override;

    static void Describe(Type<Animator>& type);

    const Shared<AnimatorController>& Controller() const { return _controller; }
    /// Another set over the same controller keeps the states; a different controller starts afresh.
    void SetController(Shared<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorCulling CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCulling mode) { _cullingMode = mode; }

    std::span<const AnimatorParameter> Parameters() const;
    bool HasParameter(ParameterKey key) const;

    /// A parameter that the controller lacks ignores writes and reads as 0.
    float GetFloat(ParameterKey key) const;
    int GetInteger(ParameterKey key) const;
    /// Also tells whether a trigger is still set.
    bool GetBool(ParameterKey key) const;
    void SetFloat(ParameterKey key, float value);
    void SetInteger(ParameterKey key, int value);
    void SetBool(ParameterKey key, bool value);
    void SetTrigger(ParameterKey key);
    void ResetTrigger(ParameterKey key);

    int LayerCount() const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, std::string_view state) const;
    /// During a cross-fade, the state that fades out. Empty for a layer that is not there.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state that fades in, if any.
    std::optional<AnimatorStateInfo> NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// The state is current at once; its scripts hear of it at the next step. Events before the starting point do not
    /// fire. An unknown state is a warning.
    void Play(std::string_view state, int layer = AnyLayer, float normalizedTime = 0);
    void CrossFade(std::string_view state, float fadeSeconds, int layer = AnyLayer);
    /// Puts every layer this far into its current state, without firing the events on the way.
    void SetPlaybackTime(float seconds);

    /// Plays on by so many seconds, times `Speed`. From inside a script or event it takes effect when the running step
    /// ends.
    void Advance(float seconds);

    /// The frame's step.
    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlayByName(const std::string& state) { Play(state); }
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }

    /// Made on first use, so that it does not matter in which order components are created. Null with no controller.
    StateMachine* Machine() const;
    void Step(float seconds);
    void RefreshClips();
    void InvalidatePose();
    void MixPose();

    Shared<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaledTime = false;
    AnimatorCulling _cullingMode = AnimatorCulling::CullUpdateTransforms;

    mutable std::shared_ptr<StateMachine> _machine;
    std::unique_ptr<Rig> _rig;
    /// The revision of the controller whose clips the rig knows.
    std::optional<int> _boundRevision;
    bool _stepping = false;
    std::optional<float> _owedSeconds;
    ListSlot _slot;
};

} // namespace engine

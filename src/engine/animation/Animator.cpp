/*
 * Runs a controller's state machine on an object and leaves the posing of its bones until it is
 * needed. The frame step reaches each enabled animator through a shared list; `Advance` turns the
 * time into steps, and a step moves the machine on and then puts the pose off. The rig calls back
 * into `MixPose`, which blends whatever the machine holds at that moment. Scripts and events can
 * call back into the animator during a step, so time is queued and the machine is kept alive by
 * local copies of its pointer.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

#include <cmath>

namespace engine {

namespace {

/// A script that asks for another step in every step must not hang the frame.
constexpr int MaxStepsPerAdvance = 8;

// Holds the enabled animators: `OnEnable` adds them, `OnDisable` removes them, and `AdvanceAll`
// walks the list.
ActiveList<Animator> runningAnimators;

struct StatePlace {
    int layer = 0;
    StateGraph::Index node = 0;
};

std::optional<StatePlace> FindState(const AnimatorController* controller, std::string_view state, int wantedLayer)
{
    if (!controller)
        return std::nullopt;
    int number = 0;
    for (const StateGraph::Layer& layer : controller->Graph()->layers) {
        // With `AnyLayer` the lowest layer wins: a state found in layers 1 and 2 gives layer 1.
        if (wantedLayer == Animator::AnyLayer || wantedLayer == number) {
            if (const std::optional<StateGraph::Index> node = layer.Find(state))
                return StatePlace{number, *node};
        }
        ++number;
    }
    return std::nullopt;
}

std::optional<StatePlace> FindStateOrWarn(const Animator& animator, std::string_view state, int layer)
{
    const std::optional<StatePlace> place = FindState(animator.Controller().Get(), state, layer);
    if (!place)
        Log::Warning("The animator of {} has no state '{}'", animator.Whereabouts(), state);
    return place;
}

// Null when there is no machine or the number is out of range, negative ones included, so callers
// can pass on a layer unchecked.
LayerPlayer* LayerOf(StateMachine* machine, int layer)
{
    const bool exists = machine && layer >= 0 && layer < std::ssize(machine->Layers());
    return exists ? &machine->Layers()[static_cast<std::size_t>(layer)] : nullptr;
}

double ValueOf(const StateMachine* machine, ParameterKey key)
{
    const auto parameter = machine ? machine->FindParameter(key.id) : std::nullopt;
    return parameter ? machine->ValueAt(*parameter) : 0;
}

void SetValueOf(StateMachine* machine, ParameterKey key, double value)
{
    // NaN and infinities are stored as 0, and a parameter the machine lacks is ignored.
    if (const auto parameter = machine ? machine->FindParameter(key.id) : std::nullopt)
        machine->SetValueAt(*parameter, std::isfinite(value) ? value : 0);
}

} // namespace

// Defined here, where `Rig` is a complete type, because the `unique_ptr` to it must be able to
// destroy it.
Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type)
{
    type.Extends<Component>()
        .Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Field("unscaledTime", &Animator::_unscaledTime)
        .Field("cullingMode", &Animator::_cullingMode)
        .Operation("Play", &Animator::PlayByName)
        .Operation("SetTrigger", &Animator::SetTriggerByName);
}

void Animator::OnEnable()
{
    runningAnimators.Add(*this, _slot);
}

void Animator::OnDisable()
{
    runningAnimators.Remove(_slot);
    if (_rig)
        _rig->Settle();
}

StateMachine* Animator::Machine() const
{
    // The machine is built by the first call that needs it, even a const one such as `GetFloat`;
    // hence the mutable member and the cast.
    if (!_machine && _controller)
        _machine = std::make_shared<StateMachine>(const_cast<Animator&>(*this), *_controller);
    return _machine.get();
}

void Animator::SetController(Shared<AnimatorController> controller)
{
    if (controller == _controller)
        return;
    // Must come before the swap: `MixPose` reads the current machine, and a pose still put off
    // belongs to the old clips.
    if (_rig)
        _rig->Settle();
    _controller = std::move(controller);
    // Two controllers may have equal revision numbers, so the comparison in `InvalidatePose` alone
    // could miss the change.
    _boundRevision.reset();

    // The same graph means that states and parameters still fit, so the machine stays and just
    // takes the new clips.
    if (_machine && _controller && &_machine->Graph() == _controller->Graph().get()) {
        // `_machine` is emptied first, so `Machine()` in the loop builds the new one while `old`
        // keeps the previous values readable. Parameters carry over by id; without a new
        // controller the writes do nothing.
        _machine->UseClipsOf(*_controller);
    } else if (const std::shared_ptr<StateMachine> old = std::exchange(_machine, nullptr)) {
        old->Abandon();
        for (const AnimatorParameter& parameter : old->Graph().parameters)
            SetValueOf(Machine(), parameter.id, ValueOf(old.get(), parameter.id));
    }
}

std::span<const AnimatorParameter> Animator::Parameters() const
{
    return _controller ? _controller->Graph()->parameters : std::span<const AnimatorParameter>();
}

bool Animator::HasParameter(ParameterKey key) const
{
    return Machine() && Machine()->FindParameter(key.id);
}

float Animator::GetFloat(ParameterKey key) const
{
    return static_cast<float>(ValueOf(Machine(), key));
}

int Animator::GetInteger(ParameterKey key) const
{
    return ToInt(ValueOf(Machine(), key));
}

bool Animator::GetBool(ParameterKey key) const
{
    return ValueOf(Machine(), key) != 0;
}

void Animator::SetFloat(ParameterKey key, float value)
{
    SetValueOf(Machine(), key, value);
}

void Animator::SetInteger(ParameterKey key, int value)
{
    SetValueOf(Machine(), key, value);
}

void Animator::SetBool(ParameterKey key, bool value)
{
    SetValueOf(Machine(), key, value ? 1 : 0);
}

void Animator::SetTrigger(ParameterKey key)
{
    // A trigger is stored like a bool, as 1 for set and 0 for reset.
    SetBool(key, true);
}

void Animator::ResetTrigger(ParameterKey key)
{
    SetBool(key, false);
}

int Animator::LayerCount() const
{
    return _controller ? static_cast<int>(_controller->Graph()->layers.size()) : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerPlayer* const player = LayerOf(Machine(), layer))
        player->weight = Clamp01(weight);
}

bool Animator::HasState(int layer, std::string_view state) const
{
    return FindState(_controller.Get(), state, layer).has_value();
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    const LayerPlayer* const player = LayerOf(Machine(), layer);
    return player ? player->Current() : AnimatorStateInfo();
}

std::optional<AnimatorStateInfo> Animator::NextState(int layer) const
{
    const LayerPlayer* const player = LayerOf(Machine(), layer);
    return player ? player->Next() : std::nullopt;
}

bool Animator::IsInTransition(int layer) const
{
    const LayerPlayer* const player = LayerOf(Machine(), layer);
    return player && player->IsFading();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    const std::optional<StatePlace> place = FindStateOrWarn(*this, state, layer);
    if (!place)
        return;
    Machine()->DropEvents(place->layer);
    // This copy keeps the machine alive through the call, even if `SetController` drops `_machine`
    // meanwhile.
    const std::shared_ptr<StateMachine> machine = _machine;
    LayerOf(machine.get(), place->layer)->Play(place->node, normalizedTime);
    InvalidatePose();
}

void Animator::CrossFade(std::string_view state, float fadeSeconds, int layer)
{
    const std::optional<StatePlace> place = FindStateOrWarn(*this, state, layer);
    if (!place || !Machine())
        return;
    const std::shared_ptr<StateMachine> machine = _machine;
    // Unlike `Play`, this does not invalidate the pose, so by itself it does not ask for a new one
    // before the next step.
    LayerOf(machine.get(), place->layer)->CrossFade(place->node, fadeSeconds);
}

void Animator::SetPlaybackTime(float seconds)
{
    for (int layer = 0; layer < LayerCount(); ++layer)
        LayerOf(Machine(), layer)->SetTime(seconds);
    InvalidatePose();
}

void Animator::Advance(float seconds)
{
    // A call made during a step adds its time here and returns, and the outer loop plays it.
    // Nested calls of 0.1 and 0.2 become one further step of 0.3.
    _owedSeconds = _owedSeconds.value_or(0.0f) + seconds;
    if (std::exchange(_stepping, true))
        return;
    for (int steps = 0; steps < MaxStepsPerAdvance && _owedSeconds; ++steps) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition
        const float owed = *std::exchange(_owedSeconds, std::nullopt) * _speed;
        // A negative or non-finite time becomes a step of 0 seconds, so a negative speed holds the
        // animation instead of reversing it.
        Guarded(this, "Advance", [&] { Step(std::isfinite(owed) ? std::max(owed, 0.0f) : 0); });
    }
    // Time still owed after the last permitted step is dropped, not carried into the next frame.
    _owedSeconds.reset();
    _stepping = false;
}

void Animator::AdvanceAll()
{
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    runningAnimators.ForEach([=](Animator& animator) { animator.Advance(animator._unscaledTime ? unscaled : scaled); });
}

void Animator::Step(float seconds)
{
    if (!IsActiveAndEnabled() || !Machine())
        return;
    // Beforehand too, so that an event which reads a bone does not get the last frame's pose.
    InvalidatePose();
    // A script or event may change the controller during the step, so the running machine needs an
    // owner of its own.
    const std::shared_ptr<StateMachine> machine = _machine;
    machine->Advance(seconds);
    // Asks for a pose from the new state, and checks again, as the step may have disabled the
    // animator or changed its clips.
    InvalidatePose();

    // A field that a clip drives cannot wait until a bone is read, so such a rig is settled in
    // every step, as is one set to `AlwaysAnimate`.
    if (_rig && (_cullingMode == AnimatorCulling::AlwaysAnimate || _rig->DrivesFields()))
        _rig->Settle();
}

void Animator::InvalidatePose()
{
    if (!IsActiveAndEnabled() || !Machine())
        return;
    // An empty `_boundRevision` differs from any number, so the first call also gets here and
    // creates the rig used below.
    if (_boundRevision != _controller->Revision())
        RefreshClips();
    _rig->PutOff();
}

void Animator::RefreshClips()
{
    if (!_rig)
        _rig = std::make_unique<Rig>(GetSceneObject(), [this] { MixPose(); });
    // Settling comes before the machine takes other clips, or `MixPose` could add clips that the
    // rig has not bound yet.
    _rig->Settle();
    _boundRevision = _controller->Revision();

    _machine->UseClipsOf(*_controller);
    for (const Shared<AnimationClip>& clip : _machine->Clips())
        _rig->Bind(clip);
    for (std::size_t layer = 0; layer < _machine->Layers().size(); ++layer)
        _rig->SetMask(layer, _machine->Graph().layers[layer].mask);
}

// Called by the rig, not by the step, so several changes in a row can share one mix.
void Animator::MixPose()
{
    _rig->Begin();
    for (std::size_t layer = 0; layer < _machine->Layers().size(); ++layer) {
        const LayerPlayer& player = _machine->Layers()[layer];
        player.ForEachClip([&](const AnimationClip& clip, float seconds, float weight) {
            // The weights multiply: a clip at 0.25 in a layer at 0.5 is added with 0.125.
            _rig->Add(clip, seconds, weight * player.weight);
        });
        _rig->EndLayer(layer);
    }
    _rig->Write();
}

} // namespace engine

/*
 * Keeps the parameter values, script copies and clips that the layers read, and advances the
 * layers in order. Layers queue events and state calls here as notices, which go out in that order
 * between the pieces of a step; only the hook for entering a sub-machine is called at once. A used
 * trigger is marked for each layer and cleared when all have had their turn.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Guard.h"
#include "engine/core/Type.h"

#include <bit>

namespace engine {

namespace {

// Each machine has its own scripts, so their fields are not shared between animators.
Shared<StateScript> CopyOf(const StateScript& original)
{
    const TypeInfo& type = *Types::Of(original);
    Shared<StateScript> copy = type.CreateShared().As<StateScript>();
    // A `dynamic_cast` to void gives the start of the whole object, which may differ from the
    // address of its `StateScript` part.
    type.CopyFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.Get()));
    return copy;
}

bool Passes(const StateGraph::Condition& condition, double value)
{
    using enum StateGraph::Condition::Test;
    switch (condition.test) {
    case Equal:
        return value == condition.value;
    case NotEqual:
        return value != condition.value;
    case Less:
        return value < condition.value;
    case LessOrEqual:
        return value <= condition.value;
    case Greater:
        return value > condition.value;
    case GreaterOrEqual:
        return value >= condition.value;
    }
    return false;
}

std::uint32_t BitOf(int layer)
{
    return std::rotl(1u, layer);
}

} // namespace

StateMachine::StateMachine(Animator& animator, const AnimatorController& controller)
    : _animator(animator), _graph(controller.Graph())
{
    for (const AnimatorParameter& parameter : _graph->parameters)
        _values.push_back({parameter.initialValue, 0});
    for (const Shared<StateScript>& script : _graph->scripts)
        _scripts.push_back(CopyOf(*script));
    UseClipsOf(controller);
    // Comes last, as a layer reads values and clips while it is built.
    for (std::size_t layer = 0; layer < _graph->layers.size(); ++layer)
        _layers.emplace_back(*this, static_cast<int>(layer));
}

void StateMachine::UseClipsOf(const AnimatorController& controller)
{
    _clips.clear();
    // Motions refer to clips by index, so the order must stay that of the graph.
    for (const auto& [name, clip] : _graph->clips) {
        const Shared<AnimationClip> replacement = controller.Replacement(name);
        _clips.push_back(replacement ? replacement : clip);
    }
    // Layers hold plain pointers to the clips they weighed, which have to be renewed after a swap.
    for (LayerPlayer& layer : _layers)
        layer.Reweigh();
}

std::optional<StateMachine::Index> StateMachine::FindParameter(int id) const
{
    for (Index i = 0; i < _graph->parameters.size(); ++i) {
        if (_graph->parameters[i].id == id)
            return i;
    }
    return std::nullopt;
}

void StateMachine::Advance(double seconds)
{
    for (LayerPlayer& layer : _layers) {
        // Asked for each layer, as a call made by an earlier one may have stopped the machine.
        if (IsRunning())
            layer.Advance(seconds);
    }
    if (!std::exchange(_anyTriggerUsed, false))
        return;
    // Waits until all layers are done, so that a trigger used by layer 0 can still move layer 1 in
    // the same step. An unused trigger stays set.
    for (Value& value : _values) {
        if (value.usedBy != 0)
            value = {};
    }
}

void StateMachine::DropEvents(int layer)
{
    for (Notice& notice : _notices) {
        // The notice is emptied and not erased, which would shift those that `_delivered` counts.
        if (notice.info.layer == layer)
            notice.event = nullptr;
    }
}

bool StateMachine::Holds(const StateGraph::Transition& transition, int layer) const
{
    for (const StateGraph::Condition& condition : transition.conditions) {
        const Value& value = _values[condition.parameter];
        // A trigger that this layer has used reads as 0 here, while other layers still see its
        // number. Without conditions a transition holds.
        if (!Passes(condition, value.usedBy & BitOf(layer) ? 0 : value.number))
            return false;
    }
    return true;
}

void StateMachine::UseTriggers(const StateGraph::Transition& transition, int layer)
{
    for (const StateGraph::Condition& condition : transition.conditions) {
        if (_graph->parameters[condition.parameter].kind == AnimatorParameter::Kind::Trigger) {
            _values[condition.parameter].usedBy |= BitOf(layer);
            _anyTriggerUsed = true;
        }
    }
}

void StateMachine::EnterSubMachine(const StateGraph::Layer& layer, Index machine)
{
    const StateGraph::Node& node = layer.nodes[machine];
    // The list starts with the scripts of the machines around it, which are skipped here: with 2
    // in the parent and 3 in the node, only the third is called.
    const std::size_t inherited = layer.nodes[node.parent].scripts.size();
    for (std::size_t i = inherited; i < node.scripts.size() && !_abandoned; ++i)
        Guarded(&_animator, "OnStateMachineEnter", [&] { _scripts[node.scripts[i]]->OnStateMachineEnter(_animator); });
}

void StateMachine::NoteScripts(Hook hook, const StateGraph::Node& state, const AnimatorStateInfo& info)
{
    for (const Index script : state.scripts)
        _notices.push_back({nullptr, _scripts[script].Get(), hook, info});
}

void StateMachine::NoteEvents(const AnimationClip& clip, const ClipStretch& stretch, int layer)
{
    CollectEvents(clip, stretch, _passedEvents);
    for (Shared<AnimationEvent>& event : _passedEvents) {
        Notice& notice = _notices.emplace_back();
        notice.event = std::move(event);
        notice.info.layer = layer;
    }
    _passedEvents.clear();
}

bool StateMachine::DeliverNotices()
{
    while (IsRunning() && _delivered < _notices.size()) {
        // A copy, as the call may add notices.
        const Notice notice = _notices[_delivered++];
        Deliver(notice);
    }
    // The queue and the count are kept, so a machine that runs again goes on with the notices that
    // are left.
    if (!IsRunning())
        return false;
    _notices.clear();
    _delivered = 0;
    return true;
}

void StateMachine::Deliver(const Notice& notice)
{
    if (notice.event)
        notice.event->SendTo(_animator.GetSceneObject());
    else if (notice.script)
        Guarded(&_animator, notice.info.name, [&] { (notice.script->*notice.hook)(_animator, notice.info); });
}

bool StateMachine::IsRunning() const
{
    return !_abandoned && _animator.IsActiveAndEnabled();
}

} // namespace engine

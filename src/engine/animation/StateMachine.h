#pragma once

#include "engine/animation/LayerPlayer.h"

#include <memory>
#include <vector>

namespace engine {

class AnimatorController;

/// One animator's run through a controller: the parameters, the layers and its own copies of the scripts.
///
/// Scripts and events may do anything to the animator, so layers only note what is to be called, and have the notices
/// delivered between changes.
class StateMachine {
public:
    using Index = StateGraph::Index;
    using Hook = void (StateScript::*)(Animator&, const AnimatorStateInfo&);

    StateMachine(Animator& animator, const AnimatorController& controller);
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const StateGraph& Graph() const { return *_graph; }
    std::vector<LayerPlayer>& Layers() { return _layers; }

    /// Takes the clips of a controller with the same graph.
    void UseClipsOf(const AnimatorController& controller);
    const std::vector<Shared<AnimationClip>>& Clips() const { return _clips; }
    const AnimationClip& ClipAt(Index index) const { return *_clips[index]; }

    std::optional<Index> FindParameter(int id) const;
    double ValueAt(Index parameter) const { return _values[parameter].number; }
    void SetValueAt(Index parameter, double number) { _values[parameter] = {number, 0}; }

    void Advance(double seconds);
    /// The animator has another controller: a step that is still running ends without further calls.
    void Abandon() { _abandoned = true; }
    /// Forgets the events that a layer has passed but not yet fired.
    void DropEvents(int layer);

    // What the layers need.
    bool Holds(const StateGraph::Transition& transition, int layer) const;
    void UseTriggers(const StateGraph::Transition& transition, int layer);
    void EnterSubMachine(const StateGraph::Layer& layer, Index machine);
    void NoteScripts(Hook hook, const StateGraph::Node& state, const AnimatorStateInfo& info);
    void NoteEvents(const AnimationClip& clip, const ClipStretch& stretch, int layer);
    /// False when the step must end because the animator no longer runs this machine. The rest waits for the next.
    bool DeliverNotices();

private:
    struct Value {
        double number = 0;
        /// The layers that have used a trigger. The others still see it until the step ends.
        std::uint32_t usedBy = 0;
    };

    /// An event, a script's hook, or neither once it is dropped.
    struct Notice {
        Shared<AnimationEvent> event;
        StateScript* script = nullptr;
        Hook hook = nullptr;
        AnimatorStateInfo info;
    };

    void Deliver(const Notice& notice);
    bool IsRunning() const;

    Animator& _animator;
    std::shared_ptr<const StateGraph> _graph;
    std::vector<Shared<AnimationClip>> _clips;
    std::vector<Shared<StateScript>> _scripts;
    std::vector<Value> _values;
    std::vector<LayerPlayer> _layers;

    std::vector<Notice> _notices;
    std::size_t _delivered = 0;
    std::vector<Shared<AnimationEvent>> _passedEvents;
    bool _anyTriggerUsed = false;
    bool _abandoned = false;
};

} // namespace engine

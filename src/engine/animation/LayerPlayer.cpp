/*
 * Moves a layer's playbacks through time in pieces. Each piece looks for the earliest transition
 * within the time left, plays up to it or to the end of the fade, makes the change and hands the
 * rest to the next piece. Events and script calls are queued in the machine and delivered between
 * pieces, so what they change is seen by the next search. One playback is current and a second may
 * be fading in; a third, from a fade that was cut short, only adds to the pose.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// States that lead round in a ring and take next to no time must not hang the frame.
constexpr int MaxChangesPerStep = 256;

// Stands in for a length of zero, so that time still passes in a state without clips: at speed 1
// its exit time of 0.5 comes after half a second.
constexpr double LengthOfEmptyState = 1;

} // namespace

// Weighing the first playback reads parameter values and clips through the machine, so the machine
// must have both in place before it makes its layers.
LayerPlayer::LayerPlayer(StateMachine& machine, int number)
    : _machine(&machine), _layer(&machine.Graph().layers[static_cast<Index>(number)]), _number(number)
{
    weight = _layer->weight;

    // Until the first step, when scripts may run and entries be chosen, the layer rests in its default state.
    Index node = StateGraph::Layer::Top;
    while (NodeAt(node).IsMachine())
        node = *NodeAt(node).first; // NOLINT(bugprone-unchecked-optional-access): a machine has a first state
    _current = PlaybackOf(node, 0);
}

void LayerPlayer::Advance(double seconds)
{
    // The resting playback was never announced, so replacing it owes no exit call. `Play`,
    // `CrossFade` and `SetTime` set the flag too, or this line would throw away what they chose.
    if (!std::exchange(_started, true))
        _current = PlaybackOf(EnterNode(StateGraph::Layer::Top), 0);
    Reweigh();

    bool justEntered = false;
    std::optional<double> left = seconds;
    // Enter calls go out before the new state plays on. The turn after the last piece only
    // delivers what that piece queued, and then breaks.
    for (int changes = 0; changes < MaxChangesPerStep; ++changes) {
        Announce(_current);
        if (_next)
            Announce(*_next);
        // A call may have stopped the machine; the rest of the step is then not played.
        if (!_machine->DeliverNotices())
            return;
        if (!left)
            break;
        left = PlayToNextChange(*left, justEntered);
    }

    EndFrame(_current);
    if (_next)
        EndFrame(*_next);
    _machine->DeliverNotices();
}

void LayerPlayer::Play(Index node, float normalizedTime)
{
    _started = true;
    SwitchTo(PlaybackOf(EnterNode(node), normalizedTime), 0);
}

void LayerPlayer::CrossFade(Index node, float fadeSeconds)
{
    _started = true;
    SwitchTo(PlaybackOf(EnterNode(node), 0), fadeSeconds);
}

// Time is kept in passes: 0.5 seconds into a state of 2 seconds at speed 1 is 0.25. Only the
// current state is moved, not one that is fading in.
void LayerPlayer::SetTime(float seconds)
{
    _started = true;
    _current.time = std::max(seconds, 0.0f) * _current.passesPerSecond;
    _current.atBeginning = _current.time == 0;
}

// As time counts passes, a blend whose length changes goes on from the same phase.
void LayerPlayer::Reweigh()
{
    Weigh(_current);
    if (_next)
        Weigh(*_next);
    if (_interrupted)
        Weigh(*_interrupted);
}

std::optional<AnimatorStateInfo> LayerPlayer::Next() const
{
    return _next ? std::optional(InfoOf(*_next)) : std::nullopt;
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playback& playback) const
{
    const StateGraph::Node& state = NodeAt(playback.state);
    return {state.name, state.tag, _number, static_cast<float>(Divide(1.0, playback.passesPerSecond, playback.length)),
            static_cast<float>(playback.time)};
}

// Time counts up even when a state plays backwards; only the phase is mirrored. A looping state at
// 2.25 has phase 0.25, or 0.75 backwards. One that does not loop stays at its end.
float LayerPlayer::PhaseOf(const Playback& playback) const
{
    const double phase = playback.loops ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0);
    return static_cast<float>(NodeAt(playback.state).speed < 0 ? 1 - phase : phase);
}

// Goes from 0 to 1: with 0.1 of 0.4 seconds left it is 0.75. The divisor is above zero, as
// `SwitchTo` keeps a next state only for a fade that takes time.
float LayerPlayer::FadeShare() const
{
    return _next ? static_cast<float>(1 - _fadeLeft / _fadeSeconds) : 0;
}

LayerPlayer::Playback LayerPlayer::PlaybackOf(Index state, float normalizedTime) const
{
    Playback playback;
    playback.state = state;
    playback.time = std::max(normalizedTime, 0.0f);
    playback.atBeginning = playback.time == 0;
    Weigh(playback);
    return playback;
}

void LayerPlayer::Weigh(Playback& playback) const
{
    const StateGraph::Node& state = NodeAt(playback.state);
    playback.shares.clear();
    AddShares(state.motion, 1, playback.shares);

    // The length is the weighted mean: clips of 1 and 2 seconds at half each make a pass of 1.5
    // seconds, which both go through in step. On equal weights the earlier clip leads.
    double length = 0;
    float heaviest = 0;
    playback.lead = nullptr;
    for (const Share& share : playback.shares) {
        length += share.clip->Length() * share.weight;
        if (share.weight > heaviest) {
            heaviest = share.weight;
            playback.lead = share.clip;
        }
    }

    // A negative parameter stops the state instead of turning it round; the direction comes from
    // the sign of `speed` alone.
    const double factor = state.speedParameter ? std::max(_machine->ValueAt(*state.speedParameter), 0.0) : 1;
    playback.length = length > 0 ? length : LengthOfEmptyState;
    playback.passesPerSecond = std::abs(state.speed) * factor / playback.length;
    playback.loops = state.loops.value_or(playback.lead && playback.lead->Loops());
}

void LayerPlayer::AddShares(const StateGraph::Motion& motion, float share, Shares& shares) const
{
    if (share <= 0)
        return;
    if (motion.clip)
        shares.push_back({&_machine->ClipAt(*motion.clip), share});
    if (motion.children.empty())
        return;

    const auto value = static_cast<float>(_machine->ValueAt(motion.parameter));
    // Thresholds must ascend. With 0, 1 and 3, a value of 2 finds index 2, so children 1 and 2 get
    // half each. Beyond either end `lower` and `upper` are the same child.
    const Index next =
        static_cast<Index>(std::ranges::upper_bound(motion.thresholds, value) - motion.thresholds.begin());
    const Index lower = next == 0 ? 0 : next - 1;
    const Index upper = std::min(next, motion.children.size() - 1);
    const float towardsUpper = InverseLerp(motion.thresholds[lower], motion.thresholds[upper], value);
    AddShares(motion.children[lower], share * (1 - towardsUpper), shares);
    AddShares(motion.children[upper], share * towardsUpper, shares);
}

std::optional<double> LayerPlayer::PlayToNextChange(double seconds, bool& justEntered)
{
    const double horizon = _next ? std::min(seconds, _fadeLeft) : seconds;
    const std::optional<Departure> departure = FindDeparture(horizon, !justEntered);
    const double played = departure ? departure->wait : horizon;
    // Time moves before the change is made, so events on the way are queued ahead of the calls
    // that the change causes.
    MoveOn(played, departure);

    // A transition without any wait must not follow another before time has been played. The end
    // of a fade that falls in a piece of no length therefore keeps the flag.
    justEntered = departure || (justEntered && played == 0);
    if (departure)
        Take(*departure->transition);
    else if (_next && _fadeLeft <= 0)
        FinishFade();
    else
        return std::nullopt;
    // May be 0, which still asks for another turn, unlike no value.
    return seconds - played;
}

std::optional<LayerPlayer::Departure> LayerPlayer::FindDeparture(double within, bool mayLeaveAtOnce) const
{
    // During a fade the state that fades in is the one to leave, and only the any-state
    // transitions can do that.
    const Playback& playback = _next ? *_next : _current;
    std::optional<Departure> earliest;
    const auto consider = [&](const std::vector<StateGraph::Transition>& transitions) {
        for (const StateGraph::Transition& transition : transitions) {
            if (!_machine->Holds(transition, _number) ||
                (!transition.mayRestart && transition.target == playback.state))
                continue;
            const Departure departure = DepartureBy(transition, playback);
            const bool inReach = departure.wait <= within && (mayLeaveAtOnce || departure.wait > 0);
            // On equal waits the one listed first wins, and any-state transitions come before the
            // state's own.
            if (inReach && (!earliest || departure.wait < earliest->wait))
                earliest = departure;
        }
    };

    consider(_layer->anyState);
    if (!_next)
        consider(NodeAt(playback.state).transitions);
    return earliest;
}

LayerPlayer::Departure LayerPlayer::DepartureBy(const StateGraph::Transition& transition,
                                                const Playback& playback) const
{
    // No exit time means due at once. In a loop an exit time up to 1 comes round in each pass:
    // 0.75 at time 2.9 becomes 0.75 + 3 = 3.75. One above 1 comes once and stays due after that.
    double due = transition.exitTime.value_or(0.0f);
    if (transition.exitTime && playback.loops && due <= 1 && due < playback.time)
        due += std::ceil(playback.time - due);
    if (due <= playback.time)
        return {&transition, 0, playback.time};
    return {&transition, Divide<double>(due - playback.time, playback.passesPerSecond, Infinity), due};
}

void LayerPlayer::MoveOn(double seconds, const std::optional<Departure>& departure)
{
    const auto timeAfter = [seconds](const Playback& playback) {
        return playback.time + seconds * playback.passesPerSecond;
    };
    if (_next) {
        MoveTo(_current, timeAfter(_current));
        _fadeLeft -= seconds;
    }
    // The exact exit time, as rounding could otherwise stop just short of an event on the last frame.
    Playback& newest = _next ? *_next : _current;
    MoveTo(newest, departure ? departure->time : timeAfter(newest));
}

void LayerPlayer::MoveTo(Playback& playback, double time)
{
    if (playback.lead) {
        // Later stretches begin where the last one ended, so only a first stretch from 0 includes
        // its start; otherwise an event on the seam would count twice.
        _machine->NoteEvents(*playback.lead,
                             {.from = playback.time,
                              .to = time,
                              .includesFrom = playback.atBeginning,
                              .loops = playback.loops,
                              .backwards = NodeAt(playback.state).speed < 0},
                             _number);
    }
    playback.time = time;
    playback.atBeginning = false;
}

void LayerPlayer::Take(const StateGraph::Transition& transition)
{
    // Spent before entering, so that entries tested on the way read these triggers as 0.
    _machine->UseTriggers(transition, _number);
    const Index machine = NodeAt((_next ? *_next : _current).state).parent;
    const Index state = transition.target ? EnterNode(*transition.target) : LeaveMachine(machine);
    SwitchTo(PlaybackOf(state, transition.offset), transition.fadeSeconds);
}

// Goes down until it reaches a state, by the first entry that holds or else the first node. Each
// entry must have a target.
LayerPlayer::Index LayerPlayer::EnterNode(Index node)
{
    while (NodeAt(node).IsMachine()) {
        _machine->EnterSubMachine(*_layer, node);
        const StateGraph::Transition* entry = TakeFirstThatHolds(NodeAt(node).entries);
        node = entry ? *entry->target : *NodeAt(node).first;
    }
    return node;
}

// The machine's own transitions say where to go on. One without a target leaves the machine around
// it as well, and if none holds the layer starts again from the top.
LayerPlayer::Index LayerPlayer::LeaveMachine(Index machine)
{
    const StateGraph::Transition* onward = TakeFirstThatHolds(NodeAt(machine).transitions);
    if (!onward)
        return EnterNode(StateGraph::Layer::Top);
    return onward->target ? EnterNode(*onward->target) : LeaveMachine(NodeAt(machine).parent);
}

const StateGraph::Transition* LayerPlayer::TakeFirstThatHolds(const std::vector<StateGraph::Transition>& transitions)
{
    for (const StateGraph::Transition& transition : transitions) {
        if (_machine->Holds(transition, _number)) {
            _machine->UseTriggers(transition, _number);
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::SwitchTo(Playback playback, float fadeSeconds)
{
    // If C cuts in when the fade from A to B is at 0.75, B becomes current and A lingers with
    // 0.25, so the pose starts from the same mix. `FinishFade` overwrites `_current` and clears
    // `_interrupted`, hence the copy before it and the assignment after it.
    if (_next) {
        const float unfaded = 1 - FadeShare();
        Playback cutShort = _current;
        FinishFade();
        _interrupted = std::move(cutShort);
        _interruptedShare = unfaded;
    }
    _next = std::move(playback);
    _fadeSeconds = fadeSeconds;
    _fadeLeft = fadeSeconds;
    if (!(fadeSeconds > 0))
        FinishFade();
}

void LayerPlayer::FinishFade()
{
    // Must come before the move, while `_current` is still the state that is left.
    Leave(_current);
    _current = std::move(*_next); // NOLINT(bugprone-unchecked-optional-access): called only with a next state
    _next.reset();
    _interrupted.reset();
}

void LayerPlayer::Announce(Playback& playback)
{
    if (!std::exchange(playback.announced, true))
        _machine->NoteScripts(&StateScript::OnStateEnter, NodeAt(playback.state), InfoOf(playback));
}

void LayerPlayer::Leave(const Playback& playback)
{
    // A state that was replaced before it was announced gets neither an enter nor an exit call.
    if (playback.announced)
        _machine->NoteScripts(&StateScript::OnStateExit, NodeAt(playback.state), InfoOf(playback));
}

void LayerPlayer::EndFrame(Playback& playback)
{
    // The first frame end after the announcement only marks the visit as settled; updates begin
    // with the next one.
    if (std::exchange(playback.settled, playback.announced))
        _machine->NoteScripts(&StateScript::OnStateUpdate, NodeAt(playback.state), InfoOf(playback));
}

} // namespace engine

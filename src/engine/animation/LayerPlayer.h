#pragma once

#include "engine/animation/StateGraph.h"

#include <boost/container/small_vector.hpp>

#include <optional>
#include <vector>

namespace engine {

class StateMachine;

/// Runs one layer of a state machine. It cuts time at every exit time and at the end of every fade, so the same states
/// and events follow each other however long the frames are.
// NOLINTNEXTLINE(bugprone-exception-escape): the small vectors' moves, which the library marks noexcept
class LayerPlayer {
public:
    using Index = StateGraph::Index;

    LayerPlayer(StateMachine& machine, int number);

    /// Plays on, and tells the machine of each change as it happens.
    void Advance(double seconds);

    void Play(Index node, float normalizedTime);
    void CrossFade(Index node, float fadeSeconds);
    void SetTime(float seconds);
    /// Works the blends and lengths out again.
    void Reweigh();

    AnimatorStateInfo Current() const { return InfoOf(_current); }
    std::optional<AnimatorStateInfo> Next() const;
    bool IsFading() const { return _next.has_value(); }

    /// Calls `visit(clip, seconds, weight)` for each clip in the pose.
    template<class Visitor>
    void ForEachClip(Visitor&& visit) const
    {
        const float faded = FadeShare();
        const float interrupted = _interrupted ? _interruptedShare : 0;
        if (_interrupted)
            VisitClips(*_interrupted, (1 - faded) * interrupted, visit);
        VisitClips(_current, (1 - faded) * (1 - interrupted), visit);
        if (_next)
            VisitClips(*_next, faded, visit);
    }

    float weight = 1;

private:
    struct Share {
        const AnimationClip* clip = nullptr;
        float weight = 0;
    };

    using Shares = boost::container::small_vector<Share, 4>;

    /// One visit to a state.
    // NOLINTNEXTLINE(bugprone-exception-escape): the small vector's move, which the library marks noexcept
    struct Playback {
        Index state = 0;
        /// In passes.
        double time = 0;
        /// Whether the scripts know of it.
        bool announced = false;
        /// Whether it has seen the end of a frame.
        bool settled = false;
        bool atBeginning = true;

        /// Room for a blend of a few clips inside, so that changing state allocates nothing.
        Shares shares;
        /// The heaviest clip, whose events fire.
        const AnimationClip* lead = nullptr;
        double length = 1;
        double passesPerSecond = 1;
        bool loops = false;
    };

    struct Departure {
        const StateGraph::Transition* transition = nullptr;
        double wait = 0;
        /// The time of the state at that moment.
        double time = 0;
    };

    template<class Visitor>
    void VisitClips(const Playback& playback, float playbackWeight, Visitor& visit) const
    {
        const float phase = PhaseOf(playback);
        for (const Share& share : playback.shares)
            visit(*share.clip, phase * share.clip->Length(), share.weight * playbackWeight);
    }

    const StateGraph::Node& NodeAt(Index index) const { return _layer->nodes[index]; }
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    float PhaseOf(const Playback& playback) const;
    float FadeShare() const;

    Playback PlaybackOf(Index state, float normalizedTime) const;
    void Weigh(Playback& playback) const;
    void AddShares(const StateGraph::Motion& motion, float share, Shares& shares) const;

    /// Plays up to the next change and makes it. Answers the seconds that are left, or nothing when none came.
    std::optional<double> PlayToNextChange(double seconds, bool& justEntered);
    std::optional<Departure> FindDeparture(double within, bool mayLeaveAtOnce) const;
    Departure DepartureBy(const StateGraph::Transition& transition, const Playback& playback) const;
    void MoveOn(double seconds, const std::optional<Departure>& departure);
    void MoveTo(Playback& playback, double time);

    void Take(const StateGraph::Transition& transition);
    Index EnterNode(Index node);
    Index LeaveMachine(Index machine);
    const StateGraph::Transition* TakeFirstThatHolds(const std::vector<StateGraph::Transition>& transitions);
    void SwitchTo(Playback playback, float fadeSeconds);
    void FinishFade();

    void Announce(Playback& playback);
    void Leave(const Playback& playback);
    void EndFrame(Playback& playback);

    StateMachine* _machine;
    const StateGraph::Layer* _layer;
    int _number;

    bool _started = false;
    Playback _current;
    std::optional<Playback> _next;
    double _fadeSeconds = 0;
    double _fadeLeft = 0;
    /// The state whose fade-out was cut short. It lingers in the pose only, so that nothing jumps.
    std::optional<Playback> _interrupted;
    float _interruptedShare = 0;
};

} // namespace engine

/*
 * Moves the playing clip on by the frame's seconds, poses the objects through a rig and sends the
 * events passed on the way. AdvanceAll reaches only enabled components, which OnEnable puts in a
 * shared list and OnDisable takes out. Play and Stop decide which state is current, and Advance
 * works on that one until it runs out.
 */
#include "engine/animation/ClipAnimation.h"

#include "engine/animation/Rig.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

#include <cmath>

namespace engine {

namespace {

ActiveList<ClipAnimation> runningAnimations;

} // namespace

ClipAnimation::ClipAnimation() = default;

ClipAnimation::~ClipAnimation() = default;

void ClipAnimation::Describe(Type<ClipAnimation>& type)
{
    type.Extends<Component>()
        .Field("clips", &ClipAnimation::_clips)
        .Field("playAutomatically", &ClipAnimation::_playAutomatically)
        .Operation("Play", &ClipAnimation::Play)
        .Operation("Stop", &ClipAnimation::Stop);
}

void ClipAnimation::OnEnable()
{
    runningAnimations.Add(*this, _slot);
    // Disabling leaves the playing state alone, so a clip that was under way goes on from its time
    // instead of starting again.
    if (_playAutomatically && !_playing && !_clips.empty() && _clips.front())
        Play(_clips.front()->Name());
}

void ClipAnimation::OnDisable()
{
    runningAnimations.Remove(_slot);
}

void ClipAnimation::AddClip(Shared<AnimationClip> clip)
{
    _clips.push_back(std::move(clip));
}

Shared<ClipState> ClipAnimation::State(std::string_view clipName)
{
    // A state is made when first asked for and then kept, so changes to its speed last and Play
    // can tell by the pointer whether it already runs. The first of two clips with one name wins.
    for (const Shared<ClipState>& state : _states) {
        if (state->Clip()->Name() == clipName)
            return state;
    }
    for (const Shared<AnimationClip>& clip : _clips) {
        if (clip && clip->Name() == clipName)
            return _states.emplace_back(MakeShared<ClipState>(clip));
    }
    return nullptr;
}

bool ClipAnimation::Play(const std::string& clipName)
{
    const Shared<ClipState> state = State(clipName);
    if (state && state != _playing) {
        Stop();
        if (state->speed < 0 && state->time == 0)
            state->time = state->Length();
        _playing = state;
        _justStarted = true;
    }
    return static_cast<bool>(state);
}

void ClipAnimation::Stop()
{
    if (const Shared<ClipState> state = std::exchange(_playing, nullptr))
        state->time = 0;
}

bool ClipAnimation::IsPlaying(std::string_view clipName) const
{
    return _playing && _playing->Clip()->Name() == clipName;
}

void ClipAnimation::Advance(float seconds)
{
    // This copy keeps the state for the whole step, although Stop or an event may clear or change
    // the playing one.
    const Shared<ClipState> state = _playing;
    if (!state)
        return;

    // Counted in the direction of play, so that both directions run from 0 to 1.
    const auto share = [&](double time) { return Divide<double>(time, state->Length(), 1); };
    // With a length of 2, a time of 1.5, a speed of -1 and a step of 0.25 s, the stretch runs from
    // 0.25 to 0.375, and the new time is (1 - 0.375) * 2 = 1.25.
    ClipStretch stretch{.loops = state->Clip()->Loops(), .backwards = state->speed < 0};
    const auto directed = [&](double phase) { return stretch.backwards ? 1 - phase : phase; };
    stretch.from = directed(Clamp(share(state->time), 0.0, 1.0));
    stretch.to = stretch.from + share(std::abs(state->speed) * seconds);
    stretch.includesFrom = std::exchange(_justStarted, false) && stretch.from == 0;

    const double phase = stretch.loops ? stretch.to - std::floor(stretch.to) : std::min(stretch.to, 1.0);
    state->time = static_cast<float>(directed(phase) * state->Length());
    Pose(*state);

    // Stop sets the time to 0, so it must come after Pose, which reads the time.
    if (!stretch.loops && stretch.to >= 1)
        Stop();
    else // The next stretch will begin at the rounded time, so this one ends there.
        stretch.to += directed(share(state->time)) - phase;

    // Events go out last, when the state is settled, because a receiver may play another clip or
    // destroy this component; hence the check before each one.
    std::vector<Shared<AnimationEvent>> events;
    CollectEvents(*state->Clip(), stretch, events);
    for (const Shared<AnimationEvent>& event : events) {
        if (!IsDestroyed())
            event->SendTo(GetSceneObject());
    }
}

void ClipAnimation::Pose(const ClipState& state)
{
    if (!_rig)
        _rig = std::make_unique<Rig>(GetSceneObject());
    _rig->Bind(state.Clip());
    _rig->Begin();
    _rig->Add(*state.Clip(), state.time, 1);
    _rig->EndLayer(0);
    _rig->Write();
}

void ClipAnimation::AdvanceAll()
{
    runningAnimations.ForEach([](ClipAnimation& animation) {
        Guarded(&animation, "Advance", [&] { animation.Advance(Time::DeltaTime()); });
    });
}

} // namespace engine

/*
 * Runs all tweens from one shared list. `Start` adds a state and returns a weak handle, through
 * which the chained setters adjust that state. `AdvanceAll` moves the playing states forward and
 * then drops those that have ended or lost their owner. The list holds the only lasting strong
 * reference, so a handle to a dropped tween does nothing.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Guard.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"

#include <vector>

namespace engine {

struct Tween::State {
    // `Start` fills the first five members by position, so their order matters.
    Ref<const Object> owner;
    float from = 0;
    float to = 0;
    float seconds = 0;
    Action<float> apply;

    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    Action<> onComplete;
    /// Negative during a delay.
    float elapsed = 0;
    bool ended = false;

    bool IsPlaying() const { return !ended && owner; }

    void Advance()
    {
        elapsed += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Tested before the division, so a length of 0 never divides. Going from 10 to 20 in 2
        // seconds, `OutQuad` gives 0.75 after 1 second, and 17.5 is applied.
        if (elapsed >= seconds)
            Finish();
        else if (elapsed >= 0 && !Apply(from + (to - from) * Eased(ease, elapsed / seconds)))
            ended = true;
    }

    void Finish()
    {
        // Set before the callbacks run, so that a call to `Complete` from inside them does not
        // finish the tween twice.
        ended = true;
        Apply(to);
        // The last `apply` may have destroyed the owner.
        if (owner)
            Guarded(owner.Get(), "A tween's completion", [this] { onComplete(); });
    }

    bool Apply(float value)
    {
        return Guarded(owner.Get(), "A tween", [&] { apply(value); });
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> tweens;

/// Four parabolas, each hop a quarter as high as the one before.
float Bounced(float progress)
{
    constexpr float Span = 2.75f;
    struct Hop {
        float end;
        float middle;
        float lowest;
    };
    // The hops meet at a height of 1. A progress of 0.5 gives x = 1.375, which falls in the second
    // hop: 0.125 squared plus 0.75 is 0.765625.
    constexpr Hop Hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}};

    const float x = progress * Span;
    for (const Hop& hop : Hops) {
        if (x < hop.end)
            return (x - hop.middle) * (x - hop.middle) + hop.lowest;
    }
    // Reached at a progress of 1, where x is not below the last end.
    return 1;
}

} // namespace

float Eased(Ease ease, float progress)
{
    const float t = Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::OutBounce:
        return Bounced(t);
    case Ease::Linear:
        break;
    }
    return t;
}

Tween Tween::Start(const Object* owner, float from, float to, float seconds, Action<float> apply)
{
    Tween tween;
    tween._state = tweens.emplace_back(std::make_shared<State>(State{owner, from, to, seconds, std::move(apply)}));
    return tween;
}

Tween& Tween::WithEase(Ease ease)
{
    if (const auto state = _state.lock())
        state->ease = ease;
    return *this;
}

Tween& Tween::After(float delaySeconds)
{
    // Resets the clock, so on a running tween this starts it over after the delay.
    if (const auto state = _state.lock())
        state->elapsed = -delaySeconds;
    return *this;
}

Tween& Tween::Unscaled()
{
    if (const auto state = _state.lock())
        state->unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(Action<> action)
{
    if (const auto state = _state.lock())
        state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const
{
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Kill()
{
    if (const auto state = _state.lock())
        state->ended = true;
}

void Tween::Complete()
{
    if (const auto state = _state.lock(); state && state->IsPlaying())
        state->Finish();
}

void Tween::AdvanceAll()
{
    // By index, and over those that were there before: a tween that ends may start another.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // The state lives on the heap, so the reference stays good when a callback starts a tween
        // and the list grows.
        if (State& state = *tweens[i]; state.IsPlaying())
            state.Advance();
    }
    std::erase_if(tweens, [](const auto& state) { return !state->IsPlaying(); });
}

void Tween::KillAll()
{
    // Only marks them, which leaves the list intact if a tween's callback calls this. The next
    // `AdvanceAll` drops them.
    for (const auto& state : tweens)
        state->ended = true;
}

} // namespace engine

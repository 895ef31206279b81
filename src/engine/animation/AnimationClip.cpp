/*
 * Holds a clip's tracks and events, samples the tracks and works out which events a stretch of
 * playing passes. Adding a track or reading events checks the data first, then extends the clip's
 * length to cover it, so sampling can rely on sorted, finite keys. `CollectEvents` gathers the
 * events pass by pass, and `SendTo` later turns each one into a call on the receiver's components.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Only an absurd speed or a clip of no length gets here, and must not hang the frame.
constexpr double MaxPassesPerStretch = 1000;

bool IsFinite(const Vector4& value)
{
    // One sum tests all four: a NaN or an infinity in it cannot cancel out, since opposite
    // infinities add up to NaN.
    return std::isfinite(value.x + value.y + value.z + value.w);
}

void CollectPass(const AnimationClip& clip, const ClipStretch& stretch, double pass,
                 std::vector<Shared<AnimationEvent>>& events)
{
    const std::size_t count = clip.Events().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Playing backwards meets the last event first, so the sorted list is read from its end.
        const Shared<AnimationEvent>& event = clip.Events()[stretch.backwards ? count - 1 - i : i];
        const auto share = Divide<double>(event->time, clip.Length());
        // An event at 0.5 s of a 2 s clip has a share of 0.25. In pass 3 its moment is 3.25
        // forwards and 3.75 backwards.
        const double moment = pass + (stretch.backwards ? 1 - share : share);
        // The end belongs to the stretch and the start normally does not, so stretches 0 to 0.4
        // and 0.4 to 0.9 fire an event at 0.4 once.
        if (moment <= stretch.to && (moment > stretch.from || (stretch.includesFrom && moment == stretch.from)))
            events.push_back(event);
    }
}

} // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type)
{
    type.Field("time", &AnimationEvent::time)
        .Field("name", &AnimationEvent::name)
        .Field("string", &AnimationEvent::stringParameter)
        .Field("int", &AnimationEvent::intParameter)
        .Field("float", &AnimationEvent::floatParameter)
        .Field("object", &AnimationEvent::templatePath)
        .Shorthand("argument", &AnimationEvent::ReadArgument);
}

void AnimationEvent::ReadArgument(const Json& value)
{
    if (value.IsNumber())
        _argument = value.AsFloat();
    else if (value.IsBool())
        _argument = value.AsBool();
    else if (value.IsString())
        _argument = value.AsString();
    else
        throw ContentError("expected a number or a text");
}

Shared<Template> AnimationEvent::LoadTemplate() const
{
    return templatePath.empty() ? nullptr : Assets::Load<Template>(templatePath);
}

void AnimationEvent::SendTo(const SceneObject& receiver)
{
    // With any extra field set, the operation gets the whole event, which must therefore be held
    // by a `Shared`. Otherwise it gets the plain argument.
    const bool isRecord = !stringParameter.empty() || !templatePath.empty() || intParameter != 0 || floatParameter != 0;
    const Argument argument = isRecord ? Argument(Shared<SharedObject>(SharedFrom(this))) : _argument;

    bool received = false;
    for (const Ref<Component>& component : receiver.GetComponents<Component>()) {
        // A call that fails still found its receiver, so it does not lead to the warning below.
        if (component &&
            !Guarded(component.Get(), name, [&] { received |= InvokeOperation(*component, name, argument); }))
            received = true;
    }
    if (!received)
        Log::WarningOnce("Nothing on '{}' receives the animation event '{}'", receiver.Name(), name);
}

Vector4 Track::Sample(float seconds) const
{
    // The first key later than `seconds`. With keys at 0, 1, 1 and 2, sampling at 1 gives index 3,
    // so the second key at 1 counts and equal times make a clean jump.
    const std::size_t next = static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    if (next == 0)
        return values.front();
    if (next == times.size() || stepped)
        return values[next - 1];

    // The divisor cannot be 0, because the next key is strictly later than `seconds` and the
    // previous one is not. Between keys at 1 and 3, 1.5 gives a share of 0.25.
    const float share = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    return values[next - 1] + (values[next] - values[next - 1]) * share;
}

void AnimationClip::ExtendTo(float seconds)
{
    _length = std::max(_length, seconds);
}

void AnimationClip::AddTrack(Track track)
{
    if (track.times.empty() || track.times.size() != track.values.size())
        throw ContentError("a track needs one value for each of its times");
    const bool finite = std::ranges::all_of(track.times, [](float time) { return std::isfinite(time); }) &&
                        std::ranges::all_of(track.values, IsFinite);
    // Equal neighbouring times pass this test; `Sample` copes with them.
    if (!finite || !std::ranges::is_sorted(track.times))
        throw ContentError("a track's keys must be finite and in the order of their times");

    // With neighbours in the same hemisphere, a plain blend takes the short way round.
    if (track.property == Track::Property::Rotation) {
        for (std::size_t i = 1; i < track.values.size(); ++i) {
            // A quaternion and its negative are the same rotation. Each key is compared with its
            // already corrected predecessor, so a flip carries on down the track.
            if (glm::dot(track.values[i - 1], track.values[i]) < 0)
                track.values[i] = -track.values[i];
        }
    }
    ExtendTo(track.times.back());
    _tracks.push_back(std::move(track));
}

void AnimationClip::ReadEvents(const FieldReader& list)
{
    for (std::size_t i = 0; i < list.Length(); ++i) {
        const Shared<AnimationEvent> event = MakeShared<AnimationEvent>();
        list.Item(i).ReadFields(TypeOf<AnimationEvent>(), event.Get());
        if (event->name.empty() || !std::isfinite(event->time) || event->time < 0)
            throw ContentError("an event needs a name, and a time of 0 or more");
        ExtendTo(event->time);
        _events.push_back(event);
    }
    // Events at the same time keep the order in which they were read. `CollectPass` needs the list
    // sorted.
    std::ranges::stable_sort(_events, {}, [](const Shared<AnimationEvent>& event) { return event->time; });
}

void CollectEvents(const AnimationClip& clip, const ClipStretch& stretch, std::vector<Shared<AnimationEvent>>& events)
{
    if (clip.Events().empty())
        return;
    // A looping stretch from 2.5 to 4.2 visits passes 2, 3 and 4, each filtered by the exact
    // bounds. Without looping there is just pass 0.
    const double first = stretch.loops ? std::floor(stretch.from) : 0;
    const double last = stretch.loops ? std::min(std::floor(stretch.to), first + MaxPassesPerStretch) : 0;
    for (double pass = first; pass <= last; ++pass)
        CollectPass(clip, stretch, pass, events);
}

} // namespace engine

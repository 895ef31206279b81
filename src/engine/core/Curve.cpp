/*
 * Evaluates numbers and colours that change over time, from keys kept in order of time. The
 * constructors sort the keys and `AddKey` inserts in place, because both `Evaluate` methods find
 * the neighbours of a time by binary search. Between two keys a curve follows a cubic shaped by
 * their tangents, while a gradient blends in a straight line. Outside the keys the first or last
 * one holds.
 */
#include "engine/core/Curve.h"

#include "engine/core/Fields.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to)
{
    return Divide(to.value - from.value, to.time - from.time);
}

Keyframe ReadKeyframe(const Json& key)
{
    if (!key.IsArray() || (key.Size() != 2 && key.Size() != 4))
        throw JsonError(fmt::format("{} is not a key of a curve", key.ToString()));
    return {key[0].AsFloat(), key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()};
}

// Needs `from` to be earlier than `to`, which `Evaluate` ensures, so the span is never zero.
float Hermite(const Keyframe& from, const Keyframe& to, float time)
{
    // A step holds the earlier value until the next key's time. It is handled first because an
    // infinite slope times a zero weight would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The tangents' share of the cubic, zero at both keys. From (0, 0) to (2, 4) with slopes of 2,
    // time 0.5 gives t = 0.25: 0.625 from `SmoothStep` plus 0.1875 * 2 makes 1, a point on the
    // straight line.
    const float bend = t * (1 - t) * ((1 - t) * from.outTangent - t * to.inTangent);
    return SmoothStep(from.value, to.value, t) + bend * span;
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys))
{
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value)
{
    return Curve(std::vector{Keyframe{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The tangents stay 0, so the curve leaves and arrives level.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::FromJson(const Json& json)
{
    if (json.IsNumber())
        return Constant(json.AsFloat());
    if (!json.IsArray())
        throw JsonError(fmt::format("{} is not a curve", json.ToString()));

    std::vector<Keyframe> keys;
    for (const Json& key : json.Items())
        keys.push_back(ReadKeyframe(key));
    // Only keys written with two numbers get the slope of the line to a neighbour. `keys` and
    // `json` share their indices here, as sorting waits for the constructor.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = Slope(keys[i - 1], keys[i]);
        if (json[i - 1].Size() == 2)
            keys[i - 1].outTangent = slope;
        if (json[i].Size() == 2)
            keys[i].inTangent = slope;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    // Finds the first key later than `time`, so a key's own time already belongs to the stretch
    // after it. Of several keys at one time, the last counts from then on, which makes a jump.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin())
        return next->value;
    return next == _keys.end() ? _keys.back().value : Hermite(next[-1], *next, time);
}

void Curve::AddKey(Keyframe key)
{
    // Goes behind keys of the same time, as in the stable sort. The neighbours keep their
    // tangents.
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Keyframe::time), key);
}

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys))
{
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Gradient Gradient::FromJson(const Json& json)
{
    // A list of keys starts with an array, but [r, g, b] starts with a number.
    if (!json[0].IsArray())
        return Gradient(std::vector{GradientKey{0, Color::FromJson(json)}});

    std::vector<GradientKey> keys;
    for (const Json& key : json.Items())
        keys.push_back({key[0].AsFloat(), Color::FromJson(key[1])});
    return Gradient(std::move(keys));
}

void Gradient::Read(const FieldReader& reader)
{
    // Gathered apart, so that an exception while reading leaves the gradient as it was.
    std::vector<GradientKey> keys;
    if (!reader.Value()[0].IsArray())
        keys.push_back({0, reader.ReadColor()});
    // Stops at the first item that is not an array; for a single colour that is at once.
    for (std::size_t i = 0; reader.Value()[i].IsArray(); ++i)
        keys.push_back({reader.Item(i).Item(0).As<float>(), reader.Item(i).Item(1).ReadColor()});
    *this = Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const
{
    if (_keys.empty())
        return Color::White;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin())
        return next->color;
    if (next == _keys.end())
        return _keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

} // namespace engine

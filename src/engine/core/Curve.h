#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace engine {

class FieldReader;
class Json;

struct Keyframe {
    float time = 0;
    float value = 0;
    /// The slopes on either side. An infinite one makes a step.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A smooth function through keyframes, level before the first and after the last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Reads a number, or an array of keys: [time, value] is joined to its neighbours by straight lines, and
    /// [time, value, inTangent, outTangent] has slopes of its own. Throws `JsonError` for anything else.
    static Curve FromJson(const Json& json);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// Colours that blend into each other over time.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);

    /// Reads a colour, or an array of [time, colour]. Throws `JsonError` for anything else.
    static Gradient FromJson(const Json& json);
    /// The same as an authored field, where colours may have the names of the palette.
    void Read(const FieldReader& reader);

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    const std::vector<GradientKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> _keys;
};

} // namespace engine

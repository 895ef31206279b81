#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

/// A sequence of random numbers that is the same on every machine. Use one of your own for what is only seen or
/// heard, so that the rules' draws do not depend on it.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0) : _state(static_cast<std::uint64_t>(seed)) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The one random source of the game.
class Random {
public:
    using State = RandomGenerator;

    static int Range(int min, int max) { return _generator.Range(min, max); }
    static float Range(float min, float max) { return _generator.Range(min, max); }
    static float Value() { return _generator.Value(); }
    static Vector2 InsideUnitCircle() { return _generator.InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return _generator.InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return _generator.OnUnitSphere(); }

    static void Seed(std::int64_t seed) { _generator = RandomGenerator(seed); }
    /// Seeds differently in every run.
    static void SeedFromEntropy();
    static State GetState() { return _generator; }
    static void SetState(State state) { _generator = state; }

private:
    static inline RandomGenerator _generator{0};
};

} // namespace engine

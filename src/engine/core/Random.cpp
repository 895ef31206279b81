/*
 * Derives numbers and points from the 32-bit words of Next, which advances the generator's state.
 * Each method takes a fixed number of words, except that an empty integer range takes none.
 * Changing the number or order of these draws changes what follows from a given seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the word to 0..count-1 without a division: for 10 to 13, the word 0x80000000 gives 1,
    // hence 11.
    return min + static_cast<int>(Next() * count >> 32);
}

float RandomGenerator::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

float RandomGenerator::Value()
{
    // 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    constexpr std::uint32_t Largest = (1 << std::numeric_limits<float>::digits) - 1;
    return static_cast<float>(Next() & Largest) / Largest;
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// SplitMix64: its state is one word, so seeding is free, and neighbouring seeds give unrelated sequences.
std::uint32_t RandomGenerator::Next()
{
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(bits >> 32);
}

void Random::SeedFromEntropy()
{
    Seed(std::random_device()());
}

} // namespace engine

namespace engine {

RandomGenerator& LooksRandom()
{
    static RandomGenerator looks(0x5A17);
    return looks;
}

} // namespace engine

#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeFwd.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace engine {

class ParticleSystem;
class RandomGenerator;

NAMED_ENUM(EmitterShape, Box, Disc, Sphere);
/// Facing the camera, drawn out along its flight, or lying level.
NAMED_ENUM(ParticleLook, Billboard, Streak, Level);

/// Authored as one number, or as [least, most].
struct NumberRange {
    void Read(const FieldReader& reader);
    float Draw(RandomGenerator& random) const;

    float least = 0;
    float most = 0;
};

struct ParticleBurst {
    void Read(const FieldReader& reader);

    float time = 0;
    int count = 0;
};

/// What is authored about a particle system; see docs/content/effects.md.
struct ParticleSettings {
    static void DescribeIn(Type<ParticleSystem>& type);

    float duration = 1;
    bool loop = true;
    bool prewarm = false;
    bool destroyWhenDone = false;
    bool emitting = true;
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    EmitterShape shape = EmitterShape::Box;
    Vector3 shapeSize{0};
    Vector3 shapePosition{0};
    Vector3 direction = Axis::Up;
    float spread = 0;

    NumberRange lifetime{1, 1};
    NumberRange speed;
    NumberRange size{1, 1};
    NumberRange spin;
    float gravity = 0;
    float drag = 0;
    float wind = 0;
    bool followsObject = false;

    LayerMask collidesWith;
    /// Nothing ends a particle where it hits.
    std::optional<float> bounce;

    ParticleLook look = ParticleLook::Billboard;
    int sides = 4;
    float streakSeconds = 0.05f;
    Gradient color;
    Curve sizeOverLife = Curve::Constant(1);
};

} // namespace engine

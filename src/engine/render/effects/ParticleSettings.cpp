/*
 * Reads the authored values of a particle system and lists them as fields. The ranges and bursts
 * have short written forms of their own, which their Read methods take apart. The fields are
 * described on ParticleSystem itself, so they are authored directly on the component.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "engine/render/effects/ParticleSystem.h"

namespace engine {

// The reading is left to Vector2, whose x and y become the two ends. Nothing puts the ends in
// order.
void NumberRange::Read(const FieldReader& reader)
{
    const auto ends = reader.As<Vector2>();
    least = ends.x;
    most = ends.y;
}

// A range from 2 to 6 with a random value of 0.25 gives 3. A random value is used up even when
// both ends are equal, so the sequence does not depend on the range.
float NumberRange::Draw(RandomGenerator& random) const
{
    return Lerp(least, most, random.Value());
}

// The length is looked at before the items, as a burst needs both its time and its count.
void ParticleBurst::Read(const FieldReader& reader)
{
    if (reader.Length() != 2)
        reader.Expected("[time, count]");
    time = reader.Item(0).As<float>();
    count = reader.Item(1).As<int>();
}

// The names are what authored data refers to, so renaming one here breaks that data. A new setting
// has to be added to this list before it can be authored.
void ParticleSettings::DescribeIn(Type<ParticleSystem>& type)
{
    type.Field("duration", &ParticleSettings::duration)
        .Field("loop", &ParticleSettings::loop)
        .Field("prewarm", &ParticleSettings::prewarm)
        .Field("destroyWhenDone", &ParticleSettings::destroyWhenDone)
        .Field("emitting", &ParticleSettings::emitting)
        .Field("rate", &ParticleSettings::rate)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("shape", &ParticleSettings::shape)
        .Field("shapeSize", &ParticleSettings::shapeSize)
        .Field("shapePosition", &ParticleSettings::shapePosition)
        .Field("direction", &ParticleSettings::direction)
        .Field("spread", &ParticleSettings::spread)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("size", &ParticleSettings::size)
        .Field("spin", &ParticleSettings::spin)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("wind", &ParticleSettings::wind)
        .Field("followsObject", &ParticleSettings::followsObject)
        .Field("collidesWith", &ParticleSettings::collidesWith)
        .Field("bounce", &ParticleSettings::bounce)
        .Field("look", &ParticleSettings::look)
        .Field("sides", &ParticleSettings::sides)
        .Field("streakSeconds", &ParticleSettings::streakSeconds)
        .Field("color", &ParticleSettings::color)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife);
}

} // namespace engine

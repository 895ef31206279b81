/*
 * Simulates particles in world space, one step per LateUpdate. A step carries living particles
 * along with the object, moves them, adds new ones, removes the finished, and then updates the
 * bounds and reports hits. Surroundings gathers what is the same for all particles of a step, and
 * collects the objects they hit. Ending a particle means setting its age to its lifetime, so that
 * the removal later in the step catches it.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/WindZone.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Makes a `gravity` setting of 1 fall as on Earth.
constexpr float EarthGravity = 9.81f;
constexpr float PrewarmStep = 0.1f;
constexpr float MaxPrewarmSeconds = 30;
/// Keeps a particle that has bounced clear of the surface.
constexpr float Clearance = 0.01f;

// The cosine is drawn evenly, not the angle, which spreads directions evenly over the cone's cap;
// even angles would crowd around the axis. With a spread of 90 degrees the cosine lies between 0
// and 1, and half the directions fall within 60 degrees.
Vector3 DirectionWithin(Vector3 axis, float spreadDegrees, RandomGenerator& random)
{
    const float cosine = Lerp(1, std::cos(spreadDegrees * DegreesToRadians), random.Value());
    // The maximum keeps a rounding error from putting a negative number under the root.
    const float sine = std::sqrt(std::max(1 - cosine * cosine, 0.0f));
    const float around = random.Range(0.0f, 2 * Pi);
    return FromToRotation(Axis::Up, axis) * Vector3(sine * std::cos(around), cosine, sine * std::sin(around));
}

} // namespace

/// What holds for all particles of one step.
struct ParticleSystem::Surroundings {
    // A trigger collider with its box, fetched once per step and not once per particle. An unused
    // slot keeps a null collider.
    struct Shelter {
        Collider* collider = nullptr;
        Bounds bounds;
    };

    Vector3 drift;
    std::array<Shelter, TriggerSlotCount> shelters;
    std::vector<Ref<SceneObject>> objectsHit;
};

// The ID as seed gives systems with different IDs different sequences.
ParticleSystem::ParticleSystem() : _random(InstanceID())
{
    SetShadowCasting(ShadowCastingMode::Off);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Extends<Renderer>()
        .Operation("Play", &ParticleSystem::Play)
        .Operation("SetEmissionEnabled", &ParticleSystem::SetEmissionEnabled);
    ParticleSettings::DescribeIn(type);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    Play();
    // Not yet, as whoever made the object may still move it.
    _needsPrewarm = prewarm && loop;
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    _particles.clear();
}

void ParticleSystem::LateUpdate()
{
    // The exchange clears the flag, so the warm-up runs once per enabling.
    if (std::exchange(_needsPrewarm, false))
        Prewarm();
    Simulate(Time::DeltaTime());
    if (destroyWhenDone && !IsAlive())
        Destroy(&GetSceneObject());
}

// Restarts the clock, so that bursts fire again; particles in flight are kept.
void ParticleSystem::Play()
{
    _time = 0;
    _owedParticles = 0;
}

// The end is included because a burst timed exactly at `duration` fires only when the clock has
// gone past it.
bool ParticleSystem::IsAlive() const
{
    return loop || _time <= duration || !_particles.empty();
}

// `at` throws for a slot out of range. A negative one becomes huge in the cast and throws too.
void ParticleSystem::SetTriggerCollider(int slot, Ref<Collider> collider)
{
    _triggerColliders.at(static_cast<std::size_t>(slot)) = std::move(collider);
}

Ref<Collider> ParticleSystem::TriggerCollider(int slot) const
{
    return _triggerColliders.at(static_cast<std::size_t>(slot));
}

// Runs for the longest lifetime, after which the oldest particles are already dying as in a steady
// flow. A lifetime of 2 seconds takes about 20 steps, and the cap limits it to about 300.
void ParticleSystem::Prewarm()
{
    for (float left = std::min(lifetime.most, MaxPrewarmSeconds); left > 0; left -= PrewarmStep)
        Simulate(PrewarmStep);
}

// The order matters. Particles follow the object before new ones are born at its present place,
// and the living move before births, so a new one moves once, for its part of the step. Those due
// beyond `maxParticles` are dropped, not owed.
void ParticleSystem::Simulate(float seconds)
{
    FollowObject();
    Surroundings surroundings = LookAround();
    for (Particle& particle : _particles)
        Move(particle, seconds, surroundings);

    // Each is born at its own moment within the step, or they would fly in sheets.
    for (int due = CountDue(seconds); due > 0 && std::ssize(_particles) < maxParticles; --due)
        Move(_particles.emplace_back(NewParticle()), seconds * _random.Value(), surroundings);

    // Also removes what Collide has ended, and leaves each remaining particle with an age below
    // its lifetime, which drawing needs for its curves.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    UpdateBounds();
    ReportCollisions(surroundings);
}

// The old inverse takes a particle into the object's former space, and the present matrix brings
// it back out. If the object went from x = 2 to x = 5, its particles move by 3. Enabling starts
// without particles, so an outdated matrix does no harm in the first step.
void ParticleSystem::FollowObject()
{
    if (!followsObject)
        return;
    const Matrix4 shift = GetTransform().LocalToWorld() * _lastWorldToLocal;
    for (Particle& particle : _particles) {
        particle.position = MultiplyPoint(shift, particle.position);
        particle.velocity = MultiplyVector(shift, particle.velocity);
    }
    _lastWorldToLocal = GetTransform().WorldToLocal();
}

ParticleSystem::Surroundings ParticleSystem::LookAround() const
{
    Surroundings surroundings;
    surroundings.drift = wind != 0 ? WindZone::Velocity() * wind : Vector3(0);
    for (std::size_t slot = 0; slot < _triggerColliders.size(); ++slot) {
        if (Collider* const collider = _triggerColliders[slot].Get())
            surroundings.shelters[slot] = {collider, collider->GetBounds()};
    }
    return surroundings;
}

int ParticleSystem::CountDue(float seconds)
{
    // The clock runs even while emission is off, so bursts that fall in that time are skipped, not
    // saved up.
    const double from = std::exchange(_time, _time + seconds);
    if (!emitting)
        return 0;

    // Without a loop, emission ends within the step: with a duration of 1, a step of 0.1 from 0.95
    // counts for 0.05 seconds. The fraction left over is carried on, so a rate of 10 with steps of
    // 0.016 yields its first particle in the seventh step and keeps 0.12.
    const double emittingSeconds = loop ? seconds : Clamp<double>(duration - from, 0, seconds);
    _owedParticles += static_cast<float>(rate * emittingSeconds);
    double due = std::floor(_owedParticles);
    _owedParticles -= static_cast<float>(due);

    for (const ParticleBurst& burst : bursts) {
        // Counts firings strictly before a time, so the difference between the step's ends finds
        // each one once, however steps fall. For a loop of 2 seconds and a burst at 0.5, the count
        // is 1 at 2.4 and 2 at 2.6, so that step fires once.
        const auto firedBefore = [&](double time) {
            if (time <= burst.time)
                return 0.0;
            return loop && duration > 0 ? std::ceil((time - burst.time) / duration) : 1.0;
        };
        due += burst.count * (firedBefore(_time) - firedBefore(from));
    }
    return ToInt(due);
}

// Places the particle in the world; from then on it is free of the object unless `followsObject`
// is set. The x scale alone stands for the object's size, without its sign, so mirroring does not
// reverse speed or size.
Particle ParticleSystem::NewParticle()
{
    const Transform& transform = GetTransform();
    const float scale = std::abs(transform.WorldScale().x);

    Particle particle;
    particle.position = transform.TransformPoint(shapePosition + PointInShape());
    particle.velocity = transform.TransformDirection(DirectionWithin(direction, spread, _random));
    particle.velocity *= speed.Draw(_random) * scale;
    particle.lifetime = lifetime.Draw(_random);
    particle.size = size.Draw(_random) * scale;
    particle.spin = spin.Draw(_random);
    // Particles that do not spin stay upright, while spinning ones start at any angle so that they
    // do not turn in step.
    particle.angle = spin.least != 0 || spin.most != 0 ? _random.Range(0.0f, 360.0f) : 0;
    return particle;
}

// `shapeSize` is the full extent, hence the halving for shapes of radius 1. A disc lies level and
// ignores the y size; a box is centred by taking 0.5 off values from 0 to 1.
Vector3 ParticleSystem::PointInShape()
{
    if (shape == EmitterShape::Sphere)
        return _random.InsideUnitSphere() * shapeSize / 2.0f;
    if (shape == EmitterShape::Disc) {
        const Vector2 point = _random.InsideUnitCircle();
        return Vector3(point.x, 0, point.y) * shapeSize / 2.0f;
    }
    return (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * shapeSize;
}

void ParticleSystem::Move(Particle& particle, float seconds, Surroundings& surroundings) const
{
    const Vector3 from = particle.position;
    particle.velocity.y -= gravity * EarthGravity * seconds;
    // Dividing slows a particle without turning it round, however long the step. With a drag of 2
    // and a step of 1 second a third of the speed is left, where multiplying by 1 - 2 would
    // reverse it.
    particle.velocity /= 1 + drag * seconds;
    // Wind shifts the position and stays out of the velocity, so it neither builds up nor is
    // slowed by drag.
    particle.position += (particle.velocity + surroundings.drift) * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
    Collide(particle, from, surroundings);
}

// Tests the path of the whole step, not just its end, so that a fast particle does not pass
// through a thin collider. Trigger colliders end the particle, whatever `bounce` says.
void ParticleSystem::Collide(Particle& particle, Vector3 from, Surroundings& surroundings) const
{
    const Vector3 step = particle.position - from;
    for (const auto& [collider, bounds] : surroundings.shelters) {
        // The box around the step is compared first, which spares most particles far from the
        // collider the costlier ray.
        if (collider && bounds.Intersects({from + step / 2.0f, glm::abs(step) / 2.0f}) &&
            collider->Raycast(Ray(from, step), Magnitude(step)))
            particle.age = particle.lifetime;
    }
    // An empty mask can hit nothing, and a step of zero has no direction for a ray.
    if (collidesWith == LayerMask() || step == Vector3(0))
        return;

    const std::optional<RaycastHit> hit =
        Physics::Raycast(Ray(from, step), Magnitude(step), collidesWith, Triggers::Ignore);
    if (!hit)
        return;
    if (bounce) {
        // The rest of the step after the hit is given up. Falling at 4 onto level ground with a
        // bounce of 0.5, the particle leaves upwards at 2.
        particle.position = hit->point + hit->normal * Clearance;
        particle.velocity = Reflect(particle.velocity, hit->normal) * *bounce;
    } else {
        particle.age = particle.lifetime;
    }

    // A bouncing particle that moved less than 0.02 counts as lying still; otherwise it would
    // report the ground in step after step.
    const bool isResting = bounce && Magnitude(step) < 2 * Clearance;
    const Ref<SceneObject> object = hit->collider->GetSceneObject();
    // An object is listed once per step, however many particles hit it.
    if (!isResting && std::ranges::find(surroundings.objectsHit, object) == surroundings.objectsHit.end())
        surroundings.objectsHit.push_back(object);
}

// Starts from the first particle, not from zero, which would pull the world's origin into the box.
// Without particles it is a point at the object.
void ParticleSystem::UpdateBounds()
{
    Vector3 least = _particles.empty() ? GetTransform().Position() : _particles.front().position;
    Vector3 most = least;
    float largest = 0;
    for (const Particle& particle : _particles) {
        least = glm::min(least, particle.position);
        most = glm::max(most, particle.position);
        largest = std::max(largest, particle.size);
    }

    // Starts at 1, so a curve that stays below it does not reduce the margin.
    float growth = 1;
    for (const Keyframe& key : sizeOverLife.Keys())
        growth = std::max(growth, key.value);
    _bounds = Bounds::FromMinMax(least, most);
    _bounds.Expand(2 * (largest * growth + (look == ParticleLook::Streak ? speed.most * streakSeconds : 0)));
}

// Runs after the particles are dealt with, as listeners are free to change the scene. They are
// looked up again for each object, and both sides are tested before each call, since an earlier
// listener may have destroyed either.
void ParticleSystem::ReportCollisions(const Surroundings& surroundings)
{
    for (const Ref<SceneObject>& object : surroundings.objectsHit) {
        for (const Ref<IParticleCollisionListener>& listener :
             GetSceneObject().GetComponents<IParticleCollisionListener>()) {
            if (listener && object)
                Guarded(this, "OnParticleCollision", [&] { listener->OnParticleCollision(*object); });
        }
    }
}

} // namespace engine

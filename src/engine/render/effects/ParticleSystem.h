#pragma once

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

#include <array>
#include <span>

namespace engine {

class Collider;

/// For a component on the object of a particle system that collides.
class IParticleCollisionListener {
public:
    /// Once a frame for each object that particles have hit.
    virtual void OnParticleCollision(SceneObject& other) = 0;

protected:
    ~IParticleCollisionListener() = default;
};

/// In the world.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
};

/// Emits, moves and draws particles. It starts anew whenever it is enabled, and runs whether or not it is drawn.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static constexpr int TriggerSlotCount = 6;

    ParticleSystem();

    static void Describe(Type<ParticleSystem>& type);

    /// Starts the emission's time again. Particles that are under way stay.
    void Play();
    /// Until a system that does not loop has run out and its last particle is gone.
    bool IsAlive() const;
    std::span<const Particle> Particles() const { return _particles; }

    void SetEmissionEnabled(bool enabled) { emitting = enabled; }

    /// Particles end where they enter one of these colliders. Null empties a slot; one out of range throws.
    void SetTriggerCollider(int slot, Ref<Collider> collider);
    Ref<Collider> TriggerCollider(int slot) const;

    void Simulate(float seconds);

    Bounds GetBounds() const override { return _bounds; }
    void Submit(DrawList& list, const Camera& camera) override;

private:
    struct Surroundings;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Prewarm();
    void FollowObject();
    Surroundings LookAround() const;
    int CountDue(float seconds);
    Particle NewParticle();
    Vector3 PointInShape();
    /// Ends the particle by using up its lifetime.
    void Move(Particle& particle, float seconds, Surroundings& surroundings) const;
    void Collide(Particle& particle, Vector3 from, Surroundings& surroundings) const;
    void UpdateBounds();
    void ReportCollisions(const Surroundings& surroundings);

    std::vector<Particle> _particles;
    std::array<Ref<Collider>, TriggerSlotCount> _triggerColliders;
    /// Its own, so that the rules' draws do not depend on what is shown.
    RandomGenerator _random;
    double _time = 0;
    float _owedParticles = 0;
    bool _needsPrewarm = false;
    Matrix4 _lastWorldToLocal{1};
    Bounds _bounds;
    Mesh _mesh;
};

} // namespace engine

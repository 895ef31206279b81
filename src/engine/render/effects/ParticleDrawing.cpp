/*
 * Turns the living particles into one mesh of flat polygons and submits it for a camera. All
 * particles share one outline, and each gets a frame that places, turns and sizes it: Streak for
 * those drawn along their flight, Turned for the others. The positions are in world space, so the
 * item's matrix is the identity. Quality settings may thin out what is drawn, without touching the
 * simulation.
 */
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/DefaultMaterial.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/WindZone.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {

constexpr int MaxSides = 12;

/// Where a particle's outline lies: its middle, and the ways from there to its right and its top edge.
struct Frame {
    Vector3 center;
    Vector3 right;
    Vector3 up;
};

/// Clockwise, from -1 to 1. A square fills that range, so that it can carry a texture.
std::vector<Vector2> Outline(int sides)
{
    if (sides == 4)
        return {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::vector<Vector2> corners;
    for (int i = 0; i < sides; ++i) {
        // Sine for x and cosine for y start at the top and go clockwise: three sides give about
        // (0, 1), (0.87, -0.5) and (-0.87, -0.5).
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        corners.emplace_back(std::sin(angle), std::cos(angle));
    }
    return corners;
}

// Turns both axes within their plane and makes them `radius` long. At 90 degrees, right points
// where up was, and up points to the old left.
Frame Turned(const Particle& particle, float radius, Vector3 right, Vector3 up)
{
    const float sine = std::sin(particle.angle * DegreesToRadians) * radius;
    const float cosine = std::cos(particle.angle * DegreesToRadians) * radius;
    return {particle.position, right * cosine + up * sine, up * cosine - right * sine};
}

// The middle lies half a trail behind the particle, and the radius is added at both ends. A trail
// of 2 with a radius of 0.5 reaches from 0.5 ahead of the particle to 2.5 behind it.
Frame Streak(const Particle& particle, float radius, Vector3 trail, Vector3 sight)
{
    return {particle.position - trail / 2.0f, Normalized(Cross(trail, sight)) * radius,
            trail / 2.0f + Normalized(trail) * radius};
}

void AddPolygon(MeshData& mesh, std::span<const Vector2> outline, const Frame& frame, Color color)
{
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2& corner : outline) {
        mesh.positions.push_back(frame.center + frame.right * corner.x + frame.up * corner.y);
        mesh.uvs.push_back(corner / 2.0f + 0.5f);
        mesh.colors.push_back(color);
    }
    std::vector<std::uint32_t>& indices = mesh.Indices();
    // A fan around the first corner, which works because the outline is convex. Four corners give
    // (0, 1, 2) and (0, 2, 3), counted from `first`.
    for (std::uint32_t i = 2; i < outline.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

} // namespace

void ParticleSystem::Submit(DrawList& list, const Camera& camera)
{
    if (_particles.empty())
        return;
    const Quaternion view = camera.GetTransform().Rotation();
    const Vector3 right = look == ParticleLook::Level ? Axis::Right : Right(view);
    const Vector3 up = look == ParticleLook::Level ? Axis::Forward : Up(view);
    const Vector3 drift = WindZone::Velocity() * wind;
    const std::vector<Vector2> outline = Outline(Clamp(sides, 3, MaxSides));

    MeshData& mesh = _mesh.Edit();
    mesh.Clear();
    // The ones left out are spread evenly, so that a thinned system still fills its whole shape.
    const float share = Quality::Settings().particleShare;
    // Starting at 1 - share lets the first particle through, so a small system does not vanish.
    // With a share of 0.5 the sum goes 1, 0.5, 1, and the first, third and fifth are drawn; with 1
    // none is left out.
    float owed = 1 - share;
    for (const Particle& particle : _particles) {
        owed += share;
        if (owed < 1)
            continue;
        owed -= 1;
        // Stays below 1, because Simulate removes particles whose age has reached their lifetime.
        const float life = particle.age / particle.lifetime;
        const float radius = particle.size * sizeOverLife.Evaluate(life) / 2;
        const Frame frame = look == ParticleLook::Streak
                                ? Streak(particle, radius, (particle.velocity + drift) * streakSeconds, Forward(view))
                                : Turned(particle, radius, right, up);
        AddPolygon(mesh, outline, frame, color.Evaluate(life));
    }
    // Taken from the last simulation step, so no pass over the new vertices is needed.
    _mesh.SetBounds(_bounds);

    EnsureMaterial(*this, "Materials/Particle");
    DrawItem item = ItemFor(_mesh);
    item.matrix = Matrix4(1);
    list.Add(item);
}

} // namespace engine

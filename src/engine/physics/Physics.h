#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class Triggers { Include, Ignore };

/// Queries over the enabled colliders, as they stand at the moment of the call.
///
/// Hits come nearest first; overlaps, and hits at one distance, come in the order in which the colliders were enabled.
/// The forms that fill a buffer allocate nothing, answer the number written, and keep the first when it is too short.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr LayerMask DefaultLayers = ~LayerMask::Only(IgnoreRaycastLayer);

    /// A ray does not hit a collider that it starts inside.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             LayerMask layers = DefaultLayers, Triggers triggers = Triggers::Include);
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Infinity,
                          LayerMask layers = DefaultLayers, Triggers triggers = Triggers::Include);

    /// What the sphere touches at its start is hit at distance 0.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                 LayerMask layers = DefaultLayers,
                                                 Triggers triggers = Triggers::Include);

    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = DefaultLayers,
                                                    Triggers triggers = Triggers::Include);
    static int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> colliders,
                             LayerMask layers = DefaultLayers, Triggers triggers = Triggers::Include);
};

} // namespace engine

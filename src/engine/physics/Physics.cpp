/*
 * Answers ray, sphere-cast and overlap queries in two stages: the world's broad phase yields
 * candidates by their bounds, then each is filtered by layer and trigger flag and tested against
 * its real shape. Asking for candidates first catches up with pending collider changes, so a query
 * sees them as they stand now. Candidates come in order of serial number, and both the insertion
 * and the stable sort keep that order among equal distances.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {

/// Stands in for a query of unlimited length.
constexpr float LongestQuery = 100'000;

bool Accepts(const ColliderProxy& proxy, LayerMask layers, Triggers triggers)
{
    const Collider& collider = proxy.Owner();
    // The layer is that of the collider's own object, not of the body that it belongs to.
    return layers.Contains(collider.GetSceneObject().Layer()) &&
           (triggers == Triggers::Include || !collider.IsTrigger());
}

/// Keeps `hits` sorted by distance, a new hit behind its equals. Answers the new count.
int Insert(std::span<RaycastHit> hits, int count, RaycastHit hit)
{
    // With 1, 3, 3 in a buffer of three, a new 2 lands at index 1 and the last 3 falls off, while
    // a new 3 finds its place at the end and is dropped. An empty buffer stays at 0.
    const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RaycastHit::distance);
    if (place == hits.end())
        return count;
    count = std::min<int>(count + 1, hits.size());
    std::move_backward(place, hits.begin() + count - 1, hits.begin() + count);
    *place = std::move(hit);
    return count;
}

template<class Visitor>
void ForEachInSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers, Visitor visit)
{
    for (ColliderProxy* proxy : PhysicsWorld::Get().Near({center, Vector3(radius)})) {
        if (Accepts(*proxy, layers, triggers) && proxy->OverlapsSphere(center, radius))
            visit(proxy->Owner());
    }
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    // A buffer of one keeps just the nearest hit, as a closer one displaces it.
    RaycastHit nearest;
    if (RaycastAll(ray, {&nearest, 1}, maxDistance, layers, triggers) == 0)
        return std::nullopt;
    return nearest;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers,
                        Triggers triggers)
{
    int count = 0;
    // Only the broad phase needs a finite end point; the exact test below gets the limit as it was
    // passed.
    for (ColliderProxy* proxy : PhysicsWorld::Get().Along(ray, std::min(maxDistance, LongestQuery))) {
        if (!Accepts(*proxy, layers, triggers))
            continue;
        if (std::optional<RaycastHit> hit = proxy->Raycast(ray, maxDistance))
            count = Insert(hits, count, std::move(*hit));
    }
    return count;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                               Triggers triggers)
{
    maxDistance = std::min(maxDistance, LongestQuery);
    // One box around both end positions of the sphere covers the whole sweep. On a slanted path it
    // covers far more, which the exact test sorts out.
    Bounds swept{ray.origin, Vector3(radius)};
    swept.Encapsulate(Bounds{ray.GetPoint(maxDistance), Vector3(radius)});

    std::vector<RaycastHit> hits;
    for (ColliderProxy* proxy : PhysicsWorld::Get().Near(swept)) {
        if (!Accepts(*proxy, layers, triggers))
            continue;
        if (std::optional<RaycastHit> hit = proxy->SphereCast(ray, radius, maxDistance))
            hits.push_back(std::move(*hit));
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers)
{
    std::vector<Ref<Collider>> colliders;
    ForEachInSphere(center, radius, layers, triggers, [&](Collider& collider) { colliders.emplace_back(collider); });
    return colliders;
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> colliders, LayerMask layers,
                           Triggers triggers)
{
    std::size_t count = 0;
    ForEachInSphere(center, radius, layers, triggers, [&](Collider& collider) {
        // Once the buffer is full, further overlaps are passed over and not counted.
        if (count < colliders.size())
            colliders[count++] = collider;
    });
    return static_cast<int>(count);
}

} // namespace engine

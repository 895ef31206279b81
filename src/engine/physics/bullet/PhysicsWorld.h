#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/Geometry.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/physics/bullet/TriggerPairs.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class ColliderProxy;
class DynamicsWorld;

/// All of the physics' process-wide state.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Get();
    /// Only once the scene is empty.
    static void Reset();

    DynamicsWorld& Dynamics() { return *_dynamics; }
    Simulation& GetSimulation() { return _simulation; }
    /// The colliders that have moved or changed since anyone looked.
    ActiveList<ColliderProxy>& Pending() { return _pending; }
    std::uint64_t NextSerial() { return ++_lastSerial; }

    void Step(float seconds);

    /// The colliders whose boxes are touched, by their serial numbers. An answer lasts until the next question.
    std::span<ColliderProxy* const> Near(const Bounds& bounds);
    std::span<ColliderProxy* const> Along(const Ray& ray, float length);

private:
    void Synchronize();

    template<class Search>
    std::span<ColliderProxy* const> Find(Search search);

    std::unique_ptr<DynamicsWorld> _dynamics;
    Simulation _simulation;
    TriggerPairs _triggers;
    ActiveList<ColliderProxy> _pending;
    std::vector<ColliderProxy*> _found;
    std::uint64_t _lastSerial = 0;
};

} // namespace engine

#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class DynamicsWorld;
class Rigidbody;
class SimulatedBody;
class SimulatedJoint;

/// Moves the bodies that are not kinematic. They are few and seldom change, so after any change their Bullet
/// counterparts are all made anew from the components, which hold the whole state.
class Simulation {
public:
    explicit Simulation(DynamicsWorld& world);
    ~Simulation();

    void SetSimulated(Rigidbody& body, bool simulated);
    void NoteChange() { _isStale = true; }

    void Step(float seconds);

private:
    void Rebuild();
    void BuildJoint(SimulatedBody& body);
    void MergeChains(int first, int second);
    void ExcuseOverlaps();

    DynamicsWorld& _world;
    std::vector<Ref<Rigidbody>> _members;
    /// Parents come before their children.
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;
    std::vector<std::unique_ptr<SimulatedJoint>> _joints;
    bool _isStale = false;
};

} // namespace engine

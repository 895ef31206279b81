/*
 * Keeps a list of simulated components and builds Bullet bodies and joints from it. Changes only
 * mark the state as stale, and the next Step rebuilds once for however many there were. Step then
 * reads the components, advances the world and writes the results back. Joined bodies share a
 * chain number, by which ExcuseOverlaps finds the pairs that may pass through each other.
 */
#include "engine/physics/bullet/Simulation.h"

#include "engine/assets/Assets.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/physics/bullet/SimulatedBody.h"
#include "engine/physics/bullet/SimulatedJoint.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int MostStepsPerFrame = 16;
/// Limbs that start this deep in each other would fight their joints for ever if they collided.
constexpr float ExcusedOverlap = 0.05f;

// Counts the object itself: a root has depth 1, its child 2.
int Depth(const Ref<Rigidbody>& body)
{
    int depth = 0;
    for (const SceneObject* object = &body->GetSceneObject(); object; object = object->Parent())
        ++depth;
    return depth;
}

Shared<PhysicsSettings> LoadSettings()
{
    const Shared<PhysicsSettings> settings = Assets::Load<PhysicsSettings>("Physics/Settings");
    return settings ? settings : MakeShared<PhysicsSettings>();
}

} // namespace

Simulation::Simulation(DynamicsWorld& world) : _world(world) {}

// Defined here, where the body and joint types are complete, as the unique pointers need. Joints
// are declared after the bodies and so are destroyed before them.
Simulation::~Simulation() = default;

void Simulation::SetSimulated(Rigidbody& body, bool simulated)
{
    // A body that is being destroyed already reads as null.
    const auto isGone = [&](const Ref<Rigidbody>& member) { return !member || member == &body; };
    // Erasing first keeps a body from being listed twice. Members that have gone are swept out
    // too, and also call for a rebuild.
    const bool wasSimulated = std::erase_if(_members, isGone) > 0;
    if (simulated)
        _members.emplace_back(body);
    _isStale |= simulated || wasSimulated;
}

void Simulation::Step(float seconds)
{
    if (std::exchange(_isStale, false))
        Rebuild();

    for (const auto& body : _bodies)
        body->ReadComponent();
    // Bodies that all sleep need no step: their components were told of the rest when it began.
    // With no bodies at all, this returns as well.
    if (std::ranges::none_of(_bodies, [](const auto& body) { return body->isActive(); }))
        return;

    // Bullet divides the time into fixed steps and drops what exceeds the maximum, so a long frame
    // slows the motion down.
    _world.stepSimulation(seconds, MostStepsPerFrame, DynamicsWorld::StepSeconds);
    for (const auto& body : _bodies)
        body->WriteComponent();
}

void Simulation::Rebuild()
{
    // Joints refer to bodies, so they must leave the world first.
    _joints.clear();
    _bodies.clear();
    if (_members.empty())
        return;

    _world.Apply(LoadSettings());
    // WriteComponent sets world poses. A parent written after its child would drag the child away
    // from its result.
    std::ranges::stable_sort(_members, {}, Depth);
    for (const Ref<Rigidbody>& member : _members) {
        _bodies.push_back(std::make_unique<SimulatedBody>(_world, *member));
        _bodies.back()->SetChain(static_cast<int>(_bodies.size()));
    }
    // A separate pass, since a joint may connect to a body that comes later in the list.
    for (const auto& body : _bodies)
        BuildJoint(*body);
    ExcuseOverlaps();
}

void Simulation::BuildJoint(SimulatedBody& body)
{
    const Ref<CharacterJoint> joint = body.Owner()->GetComponent<CharacterJoint>();
    if (!joint || !joint->IsActiveAndEnabled() || joint->ConnectedBody() == body.Owner())
        return;
    const auto connected = std::ranges::find(_bodies, joint->ConnectedBody(), &SimulatedBody::Owner);
    if (connected == _bodies.end())
        return;

    _joints.push_back(std::make_unique<SimulatedJoint>(_world, *joint, body, **connected));
    MergeChains(body.Chain(), (*connected)->Chain());
}

// Bodies 1, 2 and 3 start in chains of their own. Joining 2 to 1 gives 1, 1, 3, and joining 3 to 2
// then gives 1, 1, 1.
void Simulation::MergeChains(int first, int second)
{
    for (const auto& body : _bodies) {
        if (body->Chain() == first)
            body->SetChain(second);
    }
}

void Simulation::ExcuseOverlaps()
{
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            SimulatedBody& first = *_bodies[i];
            SimulatedBody& second = *_bodies[j];
            if (first.Chain() == second.Chain() && _world.Overlap(first, second, ExcusedOverlap)) {
                // Each Bullet object has its own list of exceptions, so both are told.
                first.setIgnoreCollisionCheck(&second, true);
                second.setIgnoreCollisionCheck(&first, true);
            }
        }
    }
}

} // namespace engine

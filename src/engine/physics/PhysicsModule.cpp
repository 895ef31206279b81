/*
 * Links physics to the rest of the engine: it registers the component and asset types, advances
 * the world by the frame time, and discards it on reset.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace engine {

void RegisterPhysicsClasses()
{
    Types::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, Rigidbody,
                    CharacterJoint, PhysicsMaterial, PhysicsSettings>();
}

void StepPhysics()
{
    // A frame time of 0 skips trigger events too.
    if (Time::DeltaTime() > 0)
        PhysicsWorld::Get().Step(Time::DeltaTime());
}

void ResetPhysics()
{
    PhysicsWorld::Reset();
}

} // namespace engine

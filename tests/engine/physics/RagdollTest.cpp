/*
 * Builds ragdolls from capsules, lets the simulation run for a while and then checks where the
 * bodies ended up. Limb makes one bone with a collider and a rigidbody and joins it to its parent;
 * Person chains such limbs into a tree that hangs from the hips. The tests act through impulses,
 * transforms and layers and read back positions and rotations, with tolerances because the results
 * are simulated. Every body shares the fixture's floor, so tests that must not touch it start high
 * above it.
 */
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class RagdollTest : public test::EngineTest {
protected:
    /// A limb that reaches `length` up or down from its joint.
    Ref<Rigidbody> Limb(const Ref<Rigidbody>& parent, Vector3 joint, float length, float radius, float mass,
                        const CharacterJoint::Setup& setup = {})
    {
        const Ref<SceneObject> bone = Scene::Create("Bone", parent ? &parent->GetSceneObject() : nullptr);

        // The position is in world space even though the bone is a child, so callers give every
        // joint as a place in the scene.
        bone->GetTransform().SetPosition(joint);
        const Ref<CapsuleCollider> collider = bone->AddComponent<CapsuleCollider>();
        // The bone's origin stays at the joint and the capsule extends to one side of it. A length
        // of -0.9 puts the centre at -0.45 and gives a height of 0.9, so the limb hangs down.
        collider->SetCenter({0, length / 2, 0});
        collider->SetHeight(std::abs(length));
        collider->SetRadius(radius);
        Ref<Rigidbody> body = bone->AddComponent<Rigidbody>();
        body->SetMass(mass);
        // The floor has no thickness, so a fast body could be above it in one step and below it in
        // the next. A blow of 900 on hips of mass 12 adds a speed of 75, more than a unit in a
        // sixtieth of a second.
        body->SetCollisionDetection(CollisionDetection::Continuous);
        if (parent)
            bone->AddComponent<CharacterJoint>()->Connect(parent, setup);
        return body;
    }

    // Returns the hips, the root of the tree, so destroying their object removes the whole person.
    // The feet end at 0.95 - 0.9 = 0.05, just above the floor.
    Ref<Rigidbody> Person()
    {
        const CharacterJoint::Setup stiff{.lowTwistLimit = -20, .highTwistLimit = 20, .swing1Limit = 15};
        // With no swing and a twist from 0 to 120 the joint bends about one axis and to one side,
        // like a knee or an elbow.
        const CharacterJoint::Setup hinge{
            .lowTwistLimit = 0, .highTwistLimit = 120, .swing1Limit = 0, .swing2Limit = 0};
        Ref<Rigidbody> hips = Limb(nullptr, {0, 1.8f, 0}, 0.6f, 0.3f, 12);
        const Ref<Rigidbody> chest = Limb(hips, {0, 2.3f, 0}, 0.8f, 0.33f, 16, stiff);
        Limb(chest, {0, 3.1f, 0}, 0.5f, 0.24f, 5, stiff);
        for (const float side : {-1, 1}) {
            // The inner call makes the upper limb and is the parent of the outer one. The lower
            // joint must lie where the upper limb ends: 1.85 - 0.9 = 0.95 here, and 3 - 0.6 = 2.4
            // for the arms.
            Limb(Limb(hips, {side * 0.2f, 1.85f, 0}, -0.9f, 0.17f, 7), {side * 0.2f, 0.95f, 0}, -0.9f, 0.13f, 4, hinge);
            Limb(Limb(chest, {side * 0.5f, 3, 0}, -0.6f, 0.11f, 2), {side * 0.5f, 2.4f, 0}, -0.6f, 0.09f, 1.5f, hinge);
        }
        return hips;
    }

    /// Two triangles with no thickness.
    Ref<SceneObject> floor =
        Build(R"({"scale": [400, 1, 400], "components": {"MeshRenderer": {"shape": "Plane"}, "MeshCollider": {}}})");
};

TEST_F(RagdollTest, AnImpulseMovesABodyByItsMassAndAKinematicOneStays)
{
    const Ref<Rigidbody> body = Limb(nullptr, {0, 100, 0}, 1, 0.5f, 4);
    // An impulse of 8 on a mass of 4 gives a speed of 2, hence x = 2 after one second. The
    // expected drop of 9.8 in that second corresponds to a gravity of about 19.6.
    body->AddImpulse({8, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(body->GetTransform().Position().x, 2, 0.15);
    EXPECT_NEAR(body->GetTransform().Position().y, 90.2, 0.5);

    // Setting the transform has to move the simulated body too, or the next step would put the old
    // place back.
    body->GetTransform().SetPosition({50, 100, 0});
    RunFrames();
    EXPECT_NEAR(body->GetTransform().Position().x, 50, 0.1);

    body->SetKinematic(true);
    const Vector3 place = body->GetTransform().Position();
    body->AddImpulse({8, 0, 0});
    RunFrames(5);
    // Compared exactly, since neither the impulse nor gravity may move a kinematic body at all.
    EXPECT_EQ(body->GetTransform().Position(), place);
}

TEST_F(RagdollTest, TwistStopsAtItsLimitsOnEitherSide)
{
    // A positive turn about the right axis carries a hanging limb towards negative z, so the push
    // of -5 must end at 60 and the push of 5 at -10. Unequal limits reveal a swapped sign.
    for (const auto& [push, limit] : {std::pair(-5, 60), std::pair(5, -10)}) {
        // The trunk is a thousand times heavier than the limb, so it hardly reacts, and both fall
        // together, which leaves the local rotation to the joint alone.
        const Ref<Rigidbody> trunk = Limb(nullptr, {0, 500, 0}, 2, 1, 1000);
        const Ref<Rigidbody> limb = Limb(trunk, {0, 500, 0}, -1, 0.1f, 1, {.lowTwistLimit = -10, .highTwistLimit = 60});
        limb->AddImpulse({0, 0, push});
        RunSeconds(0.3f);
        EXPECT_LT(Angle(limb->GetTransform().LocalRotation(), AngleAxis(limit, Axis::Right)), 5) << limit;
        DestroyImmediate(trunk->GetSceneObject());
    }
}

TEST_F(RagdollTest, SwingStopsAtItsLimitWhateverThatIs)
{
    for (const float limit : {15, 45}) {
        const Ref<Rigidbody> trunk = Limb(nullptr, {0, 500, 0}, 2, 1, 1000);
        // The first swing limit stays at 5, so a limb that stops at 15 or 45 shows that the second
        // one governs the sideways push.
        const Ref<Rigidbody> limb = Limb(trunk, {0, 500, 0}, -1, 0.1f, 1, {.swing1Limit = 5, .swing2Limit = limit});
        limb->AddImpulse({5, 0, 0});
        RunSeconds(0.3f);
        EXPECT_NEAR(Angle(limb->GetTransform().LocalRotation(), NoRotation), limit, 5);
        // The check before this measures how far the limb turned; this one also fixes the axis and
        // the direction.
        EXPECT_LT(Angle(limb->GetTransform().LocalRotation(), AngleAxis(limit, Axis::Forward)), 5) << limit;
        DestroyImmediate(trunk->GetSceneObject());
    }
}

TEST_F(RagdollTest, APersonFallsStaysInOnePieceAndComesToRest)
{
    for (const Vector3& blow : {Vector3(0, 0, 1), Vector3(200, 0, 0), Vector3(0, 500, -500), Vector3(300, -900, 0)}) {
        SCOPED_TRACE(Magnitude(blow));
        const Ref<Rigidbody> hips = Person();
        const auto bodies = hips->GetSceneObject().GetComponentsInChildren<Rigidbody>();
        // Local positions are offsets from the parent bone. They are taken before the blow, so a
        // later difference means that a joint was pulled apart.
        std::vector<Vector3> joints;
        joints.reserve(bodies.size());
        for (const Ref<Rigidbody>& body : bodies)
            joints.push_back(body->GetTransform().LocalPosition());

        hips->AddImpulse(blow);
        bodies[2]->AddImpulse(blow);
        RunSeconds(10);

        EXPECT_LT(Magnitude(hips->Velocity()), 0.05);
        // Starts at 1 because the hips have no joint that holds them in place.
        for (std::size_t i = 1; i < bodies.size(); ++i) {
            EXPECT_LT(Distance(bodies[i]->GetTransform().LocalPosition(), joints[i]), 0.03) << i;
            // Allows centres from 0 to 1.1: nothing has sunk through the floor, and nothing is
            // still upright.
            EXPECT_NEAR(bodies[i]->GetComponent<Collider>()->GetBounds().center.y, 0.55, 0.55) << i;
        }
        // The person starts at x = z = 0, so a positive product means that the hips ended on the
        // side the blow pointed to. The vertical part is dropped: (0, 500, -500) asks for a
        // negative z. The weak blow of 1 is left out, as the fall itself may outweigh it.
        if (Magnitude(blow) > 100) {
            EXPECT_GT(Dot(hips->GetTransform().Position(), blow * Vector3(1, 0, 1)), 0);
        }
        DestroyImmediate(hips->GetSceneObject());
    }
}

TEST_F(RagdollTest, ABodyFallsThroughTheLayersThatTheSettingsName)
{
    // The ledge reaches from -4.5 to 4.5 in x, so it lies under both bodies, and its top is at 2 +
    // 0.5 = 2.5. The body left on its default layer lands there, and the one on the other layer
    // reaches the floor at 0.
    Build(R"({"layer": "Character", "position": [0, 2, 0], "components": {"BoxCollider": {"size": [9, 1, 9]}}})");
    const Ref<Rigidbody> caught = Limb(nullptr, {2, 5, 0}, 1, 0.5f, 1);
    const Ref<Rigidbody> fallen = Limb(nullptr, {-2, 5, 0}, 1, 0.5f, 1);
    fallen->GetSceneObject().SetLayer(Layers::Find("Ragdoll"));
    RunSeconds(2);
    EXPECT_NEAR(caught->GetComponent<Collider>()->GetBounds().Min().y, 2.5, 0.05);
    EXPECT_NEAR(fallen->GetComponent<Collider>()->GetBounds().Min().y, 0, 0.05);
}

} // namespace
} // namespace engine

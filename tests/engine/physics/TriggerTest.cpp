/*
 * Checks which trigger events a listener receives as colliders and the trigger zone move, switch
 * off or vanish. Doorman sits on the zone and logs every entry with a plus and every exit with a
 * minus; Frame runs the simulation and hands over that log. The tests change the scene between
 * calls to Frame, so each expectation covers what happened since the last one.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Doorman : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override
    {
        // The name is logged first, because the collider may be destroyed on the next lines.
        seen.push_back("+" + other.Name());
        if (destroysVisitors)
            DestroyImmediate(other.AttachedBody()->GetSceneObject());
    }

    void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.Name()); }

    std::vector<std::string> seen;
    bool destroysVisitors = false;
};

class TriggerTest : public test::EngineTest {
protected:
    std::vector<std::string> Frame()
    {
        RunFrames();
        // Emptying the log here keeps earlier events out of the next expectation.
        return std::exchange(doorman->seen, {});
    }

    Ref<SceneObject> zone = Build(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 10}}})");
    Ref<Doorman> doorman = zone->AddComponent<Doorman>();
    // Pack has a collider but no rigidbody of its own. It moves with the walker's body, yet is
    // reported under its own name.
    Ref<SceneObject> walker = Build(R"({
        "name": "Walker", "components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}},
        "children": [{"name": "Pack", "position": [-2, 0, 0], "components": {"SphereCollider": {}}}]})");
};

TEST_F(TriggerTest, EachColliderIsReportedOnceWhicheverSideMoves)
{
    // Scenery overlaps the zone, but neither of them has a rigidbody, so no event is expected.
    Build(R"({"name": "Scenery", "components": {"BoxCollider": {}}})");
    EXPECT_THAT(Frame(), ElementsAre("+Walker", "+Pack"));
    walker->GetTransform().SetPosition({1, 0, 0});
    EXPECT_THAT(Frame(), IsEmpty());
    // The zone spans -5 to 5. The walker at 6 is out, while Pack at 6 - 2 = 4 is still in.
    walker->GetTransform().SetPosition({6, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("-Walker"));
    // Now the zone spans 5 to 15, so the two change places although neither moved.
    zone->GetTransform().SetPosition({10, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("-Pack", "+Walker"));
}

TEST_F(TriggerTest, SwitchingEitherSideOffIsAnExit)
{
    Frame();
    walker->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_THAT(Frame(), ElementsAre("-Walker"));

    walker->GetComponent<Rigidbody>()->SetDetectCollisions(false);
    EXPECT_THAT(Frame(), ElementsAre("-Pack"));
    walker->GetComponent<Rigidbody>()->SetDetectCollisions(true);
    EXPECT_THAT(Frame(), ElementsAre("+Pack"));

    // Off and on again within one frame must still give an exit and an entry. The walker's own
    // collider is still disabled, so Pack alone is reported.
    zone->SetActive(false);
    zone->SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("-Pack", "+Pack"));
}

TEST_F(TriggerTest, AListenerMayDestroyWhatEnters)
{
    doorman->destroysVisitors = true;
    // Destroying the body's object takes Pack along before its entry is reported, and no exit
    // follows in the next frame.
    EXPECT_THAT(Frame(), ElementsAre("+Walker"));
    EXPECT_THAT(Frame(), IsEmpty());
}

} // namespace
} // namespace engine

/*
 * Plays ObjectRemoveNode on objects found by name and checks that they are gone at once and that
 * the child actor still runs.
 */
#include "engine/scene/Scene.h"
#include "scenario/nodes/NodeTest.h"

namespace Zelk {
namespace {

using SceneObjectNodesTest = test::NodeTest;

TEST_F(SceneObjectNodesTest, RemovingAnObjectTakesItAwayAtOnceAndGoesOn)
{
    engine::Scene::Create("Cart");
    Act(R"("class": "ObjectRemoveNode", "objName": "Cart")");
    EXPECT_FALSE(engine::Scene::Find("Cart"));
    EXPECT_EQ(test::trail, "a");

    test::trail.clear();
    Act(R"("class": "ObjectRemoveNode", "objName": "Nowhere")");
    EXPECT_EQ(test::trail, "a") << "a name that finds nothing removes nothing and still goes on";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SceneObjectNodesTest, AnOwnerThatRemovesItselfStillStartsTheRestOfTheChain)
{
    // The script runs on the very object it removes, so the chain must not depend on its owner
    // still being there.
    Act(R"("class": "ObjectRemoveNode", "objName": "Owner")");
    EXPECT_FALSE(engine::Scene::Find("Owner"));
    EXPECT_EQ(test::trail, "a");
}

} // namespace
} // namespace Zelk

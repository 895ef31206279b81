/*
 * Ticks a WaitTurnNode while a person's animation state changes, expecting InProgress until the
 * body is at rest. The steps of the test build on each other, since one person and one tree serve
 * them all.
 */
#include "scenario/behaviour/BehaviorStateNode.h"
#include "scene/body/AnimationFixture.h"

using namespace Zelk;
using Outcome = BehaviorStateNode::BehaviourResult;

namespace {

class WaitTurnTest : public test::AnimationFixture {
protected:
    Outcome Tick(const Ref<CharacterComponent>& person)
    {
        // The tree is built on the first call and stays bound to that person's object; later calls
        // only tick it.
        if (!_tree)
            _tree = BehaviorStateNode::LoadTree(R"({"entry": "root", "states": {
                "root": {"class": "BehaviorStateNode", "child": ["w"]}, "w": {"class": "WaitTurnNode"}}})",
                                                person->GetSceneObject(), "Wait");
        return BehaviorStateNode::ProcessNode(dynamic_cast<BehaviorStateNode&>(*_tree->SubStates.at(0)));
    }

private:
    Shared<BehaviorStateNode> _tree;
};

TEST_F(WaitTurnTest, TheTurnWaitsForTheBodyToComeToRest)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    RunFrames(2);
    EXPECT_EQ(Tick(person), Outcome::Success);

    Anim().SetTrigger("ToFlourish");
    RunFrames(1);
    ASSERT_TRUE(Anim().CurrentState().IsName("Flourish"));
    EXPECT_EQ(Tick(person), Outcome::InProgress);
    RunSeconds(1.2f);
    EXPECT_TRUE(Anim().CurrentState().IsName("Idle"));

    // The animator is already idle here, so an open WaitAnimation alone must hold the turn until
    // AnimReady.
    person->WaitAnimation();
    EXPECT_EQ(Tick(person), Outcome::InProgress);
    person->AnimReady();
    EXPECT_EQ(Tick(person), Outcome::Success);
}

} // namespace

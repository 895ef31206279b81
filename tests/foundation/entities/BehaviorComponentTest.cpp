/*
 * Follows a behavior script from the entity that names it to the world's script runner and back
 * out again. A small component is placed with or without a behavior id, then disabled, restarted
 * or told to update, while the tests watch three things: the runner's count, the set of live
 * behaviors and the component's stop event. Updates asked for through NeedUpdate are followed by a
 * frame before their result is checked, whereas PlayBehavior and Deactivate show theirs at once.
 */
#include "foundation/entities/BehaviorComponent.h"

#include "engine/scene/Scene.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/observables/ObservableSet.h"
#include "game/Game.h"
#include "game/scripts/ScriptRunner.h"
#include "scenario/runtime/StateNode.h"
#include "scene/path/PathCell.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

/// The least that can be aimed at.
class Post : public BehaviorComponent {
public:
    void OnExplosion(const Vector3&, int, int) override {}
    bool ProxyDamage(int) override { return false; }
    void OnAttackTarget(CharacterComponent&) override {}
    bool CanTargetable() const override { return true; }
    Vector3 TargetPosition() const override { return {}; }
    Quaternion TargetRotation() const override { return {}; }
    bool TargetHasWaitAnimation() const override { return false; }
    int GetTargetAC(bool) const override { return 0; }
    PathCell TargetCell() const override { return {}; }
    int TargetID() const override { return 0; }

    int stops = 0;
    void CountStop() { ++stops; }
};

/// A script that keeps watch until it is stopped.
class WatchNode : public StateNode {
public:
    // Returning false keeps the node unfinished, so a running count falls only when something
    // stops the script.
    bool Process() override { return false; }
};

class BehaviorComponentTest : public GameTest {
protected:
    BehaviorComponentTest()
    {
        ClassCreator::Register<WatchNode>();
        // The file name is the behavior id that the tests pass to Place; an id of nullopt gives an
        // entity with no script.
        WriteContent("Entities/Behavior/Watch.json", R"({"entry": "a", "states": {"a": {"class": "WatchNode"}}})");
    }

    static int Running() { return Game::World()->Scripts().RunningCount(); }

    Ref<Post> Place(std::optional<std::string> behaviorId)
    {
        Ref<Post> post = engine::Scene::Create("Post")->AddComponent<Post>();
        const Shared<Behavior> behavior = MakeShared<Behavior>();
        behavior->BehaviorID = std::move(behaviorId);
        post->SetEntity(behavior);
        return post;
    }

    bool IsLive(const Ref<Post>& post) { return Game::World()->Behaviors().Contains(post.As<BehaviorComponent>()); }
};

TEST_F(BehaviorComponentTest, DisablingStopsTheScriptOnceAndLeavesTheLiveSet)
{
    const Ref<Post> post = Place("Watch");
    RunFrames();
    ASSERT_TRUE(IsLive(post));
    post->onStopUpdate.Add(post, &Post::CountStop);

    post->SetEnabled(false);
    post->SetEnabled(true);
    // No frame runs between enabling and this second disabling, and the stop event is not raised
    // again: one stop for two disablings.
    post->SetEnabled(false);
    EXPECT_EQ(post->stops, 1);
    EXPECT_FALSE(IsLive(post));
    EXPECT_THAT(Game::World()->Entities().GetInterfaces<ITargetable>(), testing::IsEmpty());
}

TEST_F(BehaviorComponentTest, RestartWithoutAScriptOnlyLetsTheOldOneGo)
{
    const Ref<Post> post = Place(std::nullopt);
    post->onStopUpdate.Add(post, &Post::CountStop);
    post->PlayBehavior(false);
    post->PlayBehavior(false);
    EXPECT_EQ(post->stops, 1);
    // The post was never disabled, so it is still listed as a target although it has no script.
    EXPECT_EQ(Game::World()->Entities().GetInterfaces<ITargetable>().size(), 1u);
}

TEST_F(BehaviorComponentTest, ForcedUpdateStopsTheObjectsScriptsBeforeTheRestart)
{
    const Ref<Post> post = Place("Watch");
    post->PlayBehavior(false);
    ASSERT_EQ(Running(), 1);

    post->NeedUpdate(false);
    RunFrames();
    // An unforced update leaves the old script running beside the new one, hence two.
    EXPECT_EQ(Running(), 2);
    post->NeedUpdate(true);
    RunFrames();
    // The forced update first stops both running scripts and then starts one: 2 to 0 to 1.
    EXPECT_EQ(Running(), 1);
    post->Deactivate();
    EXPECT_EQ(Running(), 0);
}

} // namespace
} // namespace Zelk::test

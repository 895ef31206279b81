/*
 * Checks two helpers that act on an Animator from beside it: one supplies a controller, the other
 * drives a single bool parameter. Both are configured purely through the JSON of the scene
 * objects, and the results are read back from the Animator.
 */
#include "scene/body/AnimatorProxy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "scene/body/AnimationFixture.h"

namespace Zelk::test {
namespace {

class AnimatorProxyTest : public AnimationFixture {};

TEST_F(AnimatorProxyTest, AnAnimatorWithoutControllerGetsTheSetOnceItHasLoaded)
{
    const Ref<SceneObject> bare = Build(R"({"name": "Bare", "components": {"Animator": {},
        "AnimatorProxy": {"animatorController": "Models/Characters/Male/Rifle"}}})");
    const Ref<SceneObject> kept = Build(R"({"name": "Kept", "components": {
        "Animator": {"controller": "Tests/Anim/Person"},
        "AnimatorProxy": {"animatorController": "Models/Characters/Male/Rifle"}}})");
    const Ref<SceneObject> forced = Build(R"({"name": "Forced", "components": {
        "Animator": {"controller": "Tests/Anim/Person"},
        "AnimatorProxy": {"animatorController": "Models/Characters/Male/Rifle", "forceOverride": true}}})");
    ASSERT_TRUE(bare && kept && forced);
    // The controller is loaded over some frames, so the result is not read straight after Build.
    RunFrames(5);
    // The game's Rifle asset is an override set while the test controller is a plain one, so the
    // cast alone tells which of the two the animator holds.
    const auto controllerOf = [](const SceneObject& object) {
        return object.GetComponent<engine::Animator>()->Controller().As<engine::OverrideSet>();
    };
    EXPECT_TRUE(controllerOf(*bare));
    EXPECT_FALSE(controllerOf(*kept));
    EXPECT_TRUE(controllerOf(*forced));
}

TEST_F(AnimatorProxyTest, ABoolFlagStartsAsAuthoredAndFollowsItsOperation)
{
    const Ref<SceneObject> lamp = Build(R"({"name": "Lamp", "components": {
        "Animator": {"controller": "Tests/Anim/Person"},
        "AnimatorBoolFlagProxy": {"_animator": ".", "_paramName": "HasPath", "_initValue": true}}})");
    ASSERT_TRUE(lamp);
    engine::Animator& animator = *lamp->GetComponent<engine::Animator>();
    // The controller gives HasPath no starting value, and no frame has run yet, so true can only
    // come from `_initValue` applied during Build.
    EXPECT_TRUE(animator.GetBool("HasPath"));
    lamp->GetComponent<AnimatorBoolFlagProxy>()->SetParam(false);
    EXPECT_FALSE(animator.GetBool("HasPath"));
}

} // namespace
} // namespace Zelk::test

/*
 * Plays animation nodes on a character called Dancer and checks its animator afterwards. The
 * fixture puts an override set on the animator first, so that replaced clips have something to be
 * laid over. Clips and the default tree load over later frames, so those tests run frames until
 * the actor "a" shows up in `trail`; other nodes act at once and are checked without a frame.
 * Several tests destroy the owner or the character between the request and the arrival of the
 * clip.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/resources/ResourceManager.h"
#include "scenario/nodes/character/CharacterNodeTest.h"

namespace Zelk {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view Tree = "Models/Characters/Male/MaleAnimTree";

/// A dancer whose animator runs the clips of close combat over the default state machine.
class AnimationNodesTest : public test::CharacterNodeTest {
protected:
    AnimationNodesTest()
    {
        // An override set has to be running from the start: on a plain state machine the override
        // node replaces nothing.
        animator->SetController(ResourceManager::Load<engine::OverrideSet>("Models/Characters/Male/Melee",
                                                                           ResourceManager::EXT_OVERRIDE_CONTROLLER));
    }

    static Shared<engine::AnimationClip> Clip(std::string_view name)
    {
        // The part after `#` picks one clip out of the model. The expectations compare pointers,
        // so they rely on the same path giving the same clip object as the node got.
        return ResourceManager::Load<engine::AnimationClip>("Models/Characters/Male/Male#" + std::string(name),
                                                            ResourceManager::EXT_ANIMATION);
    }

    // Null when a plain state machine is running, which the tests use as a check of its own.
    Shared<engine::OverrideSet> Overrides() const { return animator->Controller().As<engine::OverrideSet>(); }

    /// Frames until the actor has started, or a few have passed.
    void AwaitTrail()
    {
        // `Act` has cleared the trail, so any letter comes from the latest script. The limit of
        // ten turns a clip that never arrives into a failed expectation instead of an endless
        // loop.
        for (int frame = 0; frame < 10 && test::trail.empty(); ++frame)
            RunFrames(1);
    }

    std::string Override(std::string_view anim, std::string_view clip)
    {
        return fmt::format(R"("class": "SetAnimationOverrideNode", "objectName": "Dancer", "anim": "{}", "clip": "{}")",
                           anim, clip);
    }

    // The order of these two members matters, since the animator is fetched from the dancer while
    // the members are being built.
    Ref<CharacterComponent> dancer = Placed("Dancer", 3, 3);
    Ref<engine::Animator> animator = dancer->GetAnimator();
};

TEST_F(AnimationNodesTest, ScriptedClipsGatherInOneTemporarySetOverTheRunningOne)
{
    const Shared<engine::OverrideSet> unarmed = Overrides();
    ASSERT_TRUE(unarmed);
    // An empty set would let the loop below pass without comparing anything.
    ASSERT_FALSE(unarmed->AllReplacements().empty());
    Act(Override("Idle", "Models/Characters/Male/Male#MeleeGuard"), owner);
    AwaitTrail();
    EXPECT_EQ(test::trail, "a");
    const Shared<engine::OverrideSet> temp = Overrides();
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->Name(), "__TEMP");
    EXPECT_EQ(temp->Replacement("Idle"), Clip("MeleeGuard"));
    // The temporary set must start as a copy of the running one, or a single scripted clip would
    // drop the rest of the melee clips.
    for (const auto& [name, clip] : unarmed->AllReplacements()) {
        if (name != "Idle") {
            EXPECT_EQ(temp->Replacement(name), clip) << name;
        }
    }

    Act(Override("Walk", "Models/Characters/Male/Male#MeleeRun"), owner);
    AwaitTrail();
    // The same set object must still be running, with the earlier Idle clip in it.
    EXPECT_EQ(Overrides(), temp) << "changed in place";
    EXPECT_EQ(temp->Replacement("Idle"), Clip("MeleeGuard"));
    EXPECT_EQ(temp->Replacement("Walk"), Clip("MeleeRun"));

    // Two replacements loading side by side, before there is a temporary set, both land in the same one.
    animator->SetController(unarmed);
    Act(Override("Idle", "Models/Characters/Male/Male#MeleeGuard"), owner);
    // Both requests are made while the old set still runs. The clip that arrives second must look
    // at the controller as it is then; had it copied the set seen at its request, the first
    // replacement would be lost. The second `Act` clears the trail, so the sets are checked
    // instead.
    Act(Override("Walk", "Models/Characters/Male/Male#MeleeRun"), owner);
    RunFrames(3);
    EXPECT_EQ(Overrides()->Name(), "__TEMP");
    EXPECT_EQ(Overrides()->Replacement("Idle"), Clip("MeleeGuard"));
    EXPECT_EQ(Overrides()->Replacement("Walk"), Clip("MeleeRun"));
    // Back to the first temporary set, which still holds the Idle replacement that the next step
    // removes.
    animator->SetController(temp);

    Act(Override("Idle", ""), owner);
    EXPECT_EQ(test::trail, "a") << "no clip to wait for";
    EXPECT_EQ(temp->Replacement("Idle"), nullptr) << "the state machine's own clip plays again";

    animator->SetController(ResourceManager::Load<engine::AnimatorController>(Tree, ResourceManager::EXT_CONTROLLER));
    Act(Override("Idle", "Models/Characters/Male/Male#MeleeIdle"), owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(Overrides()) << "a plain state machine has nothing to replace in";
}

TEST_F(AnimationNodesTest, AClipThatArrivesAfterItsCharacterIsGoneChangesNothing)
{
    const Shared<engine::OverrideSet> before = Overrides();
    // A separate owner is destroyed here, so that the fixture's own stays usable further down.
    const Ref<SceneObject> stage = engine::Scene::Create("Stage");
    Act(Override("Idle", "Models/Characters/Male/Male#MeleeRun"), stage);
    engine::DestroyImmediate(stage);
    RunFrames(3);
    EXPECT_EQ(test::trail, "") << "its owner is gone";
    EXPECT_EQ(Overrides(), before);

    // Never having had an owner differs from having lost one: this script goes on, the one above
    // did not.
    Act(Override("Idle", "Models/Characters/Male/Male#MeleeRun"), nullptr);
    AwaitTrail();
    EXPECT_EQ(test::trail, "a") << "a graph without an owner still acts on the named character";
    EXPECT_EQ(Overrides()->Replacement("Idle"), Clip("MeleeRun"));

    Act(Override("Idle", "Models/Characters/Male/Male#MeleeRun"), owner);
    // Makes sure that the load is still pending when the dancer goes; otherwise the checks below
    // would prove nothing.
    ASSERT_EQ(test::trail, "") << "the clip comes on a later frame";
    engine::DestroyImmediate(dancer->GetSceneObject());
    RunFrames(3);
    EXPECT_EQ(test::trail, "");
    // The script has to end as well, not wait for a character that will not come back.
    EXPECT_EQ(CharacterNodeTest::Running(), 0);
    EXPECT_TRUE(TakeErrors().empty());

    // The dancer is gone by now, so the default tree's load is tried on a new character.
    const Ref<CharacterComponent> next = Placed("Next", 4, 4);
    Act(R"("class": "AnimatorSetDefaultAnimTreeNode", "objectName": "Next")", owner);
    engine::DestroyImmediate(next->GetSceneObject());
    RunFrames(3);
    EXPECT_EQ(test::trail, "");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(AnimationNodesTest, AListOfClipsChangesTheTemporarySetInPlaceAndTheDefaultTreeDropsThemAll)
{
    // Two entries share the name Idle, to settle which one counts.
    WriteContent("Entities/Dance.asset.json", R"({"class": "AnimationOverrideList", "animations": [
        {"name": "Idle", "animation": "Models/Characters/Male/Male#MeleeIdle"},
        {"name": "Idle", "animation": "Models/Characters/Male/Male#MeleeGuard"}]})");
    // Makes the temporary set before the list is played, so that a change in place can be told
    // from a new set.
    Act(Override("Walk", "Models/Characters/Male/Male#MeleeRun"), owner);
    AwaitTrail();
    const Shared<engine::OverrideSet> temp = Overrides();
    Act(R"("class": "SetAnimationOverrideListNode", "objectName": "Dancer", "clips": "Entities/Dance")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Overrides(), temp);
    EXPECT_EQ(temp->Replacement("Idle"), Clip("MeleeGuard")) << "the later entry wins";
    EXPECT_EQ(temp->Replacement("Walk"), Clip("MeleeRun"));

    Act(R"("class": "SetAnimationOverrideListNode", "objectName": "Dancer", "clips": "Entities/NoDance")", owner);
    EXPECT_EQ(test::trail, "a") << "a missing list changes nothing";
    // Takes the errors about the missing list without looking at them.
    TakeErrors();

    Act(R"("class": "AnimatorSetDefaultAnimTreeNode", "objectName": "Dancer")", owner);
    AwaitTrail();
    EXPECT_EQ(test::trail, "a");
    // Putting the plain tree back removes the Idle and Walk replacements together, as they lived
    // in the set and not in the tree.
    EXPECT_EQ(animator->Controller(),
              ResourceManager::Load<engine::AnimatorController>(Tree, ResourceManager::EXT_CONTROLLER));
}

TEST_F(AnimationNodesTest, StatesTriggersAndSpeedReachTheRightAnimator)
{
    Act(R"("class": "PlayAnimNode", "objectName": "Dancer", "anim": "Bed")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(animator->CurrentState().IsName("Bed"));
    Act(R"("class": "PlayAnimNode", "objectName": "Dancer", "anim": "Idle", "fade": true)", owner);
    EXPECT_TRUE(animator->IsInTransition());

    Act(R"("class": "TriggerAnimNode", "objectName": "Dancer", "trigger": "Stun")", owner);
    // Triggers are read back as booleans before another frame runs.
    EXPECT_TRUE(animator->GetBool("Stun"));
    // The key is spelled `triger` for this node and `trigger` for TriggerAnimNode above; scripts
    // have to use the spelling of the node they name.
    Act(R"("class": "AnimatorTriggerNode", "objectName": "Dancer", "triger": "Wakeup")", owner);
    EXPECT_TRUE(animator->GetBool("Wakeup"));

    // The windmill is no character and carries its animator on a child, which separates nodes that
    // search below an object from nodes that need a character.
    const Ref<SceneObject> prop = Build(R"({"name": "Windmill", "children": [{"name": "Sails",
        "components": {"Animator": {"controller": "Models/Characters/Male/MaleAnimTree"}}}]})");
    const Ref<engine::Animator> sails = prop->Find("Sails")->GetComponent<engine::Animator>();
    Act(R"("class": "CharacterTriggerAnimation", "objectName": "Windmill", "triger": "Stun")", owner);
    EXPECT_TRUE(sails->GetBool("Stun")) << "the first animator below";
    // No name is given, so the node acts on its owner, here the sails themselves.
    Act(R"("class": "AnimTriggerNode", "triger": "Wakeup")", prop->Find("Sails"));
    EXPECT_TRUE(sails->GetBool("Wakeup"));
    // These two need a character: the script stops and the error names the object. The sails' Stun
    // is already set from above, so it could not serve as evidence here.
    for (const std::string keys : {R"("class": "AnimatorTriggerNode", "objectName": "Windmill", "triger": "Stun")",
                                   R"("class": "TriggerAnimNode", "objectName": "Windmill", "trigger": "Stun")"}) {
        Act(keys, owner);
        EXPECT_EQ(test::trail, "") << keys;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Windmill"))) << keys;
    }

    Act(R"("class": "AnimSpeedNode", "objectName": "Dancer", "speed": 0.5)", owner);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    Act(R"("class": "CharacterWaitAnimationNode", "objectName": "Dancer")", owner);
    EXPECT_EQ(test::trail, "a") << "the node itself does not wait";
    EXPECT_TRUE(dancer->WaitsForAnimation());
}

TEST_F(AnimationNodesTest, TheOwnerLooksAtAnotherAndItsOwnNameEndsTheLook)
{
    const Ref<SceneObject> self = dancer->GetSceneObject();
    // Raised by 3 so that a look at the ground of the cell would not pass. A plain object is
    // looked at where it stands, a character at its eyes.
    const Ref<SceneObject> lamp = Point("Lamp", At(5, 5) + Vector3(0, 3, 0));
    Act(R"("class": "CharacterHeadLookNode", "objectName": "Lamp")", self);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(dancer->HeadLookTarget(), lamp->GetTransform().Position());
    Act(R"("class": "CharacterHeadLookNode", "objectName": "Player")", self);
    EXPECT_EQ(dancer->HeadLookTarget(), player->GetEyePosition());
    Act(R"("class": "CharacterHeadLookNode")", self);
    EXPECT_EQ(test::trail, "a");

    Act(R"("class": "CharacterHeadLookOverrideNode", "override": true)", self);
    EXPECT_TRUE(dancer->HeadLookState());
    Act(R"("class": "CharacterHeadLookOverrideNode")", self);
    EXPECT_FALSE(dancer->HeadLookState()) << "the default switches the look off";
}

} // namespace
} // namespace Zelk

/*
 * Runs animation controllers written as JSON through single long steps, many short ones and whole
 * frames, then compares the bones, parameters and states with worked-out values. States with a
 * diary script write "+Name" on entry and "-Name" on leaving, and clip events write their
 * arguments, so a whole story can be checked as a list of lines. Except in the last two tests,
 * Start comes first and leaves a fresh animator in its first state with an empty diary; the test
 * then sets parameters, advances and reads.
 */
#include "AnimationTest.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The expectations below are worked out from these times and values. Shot states no length and
// lasts 0.3 s, up to its last key and event. Stand holds Hips at x 0 and Walk at x 2, so Move at
// Speed 0.5 gives x 1. Idle comes first and is where the tests begin. Move and Flinch have no
// diary script, so entering them writes no line.
constexpr const char* Fighter = R"({
    "parameters": {"Speed": "float", "Ammo": "int = 2", "Pick": "int", "Updates": "int", "Moving": "bool",
                   "Shoot": "trigger", "Hit": "trigger", "Fidget": "trigger"},
    "clips": {
        "Stand": {"loop": true, "length": 1, "tracks": [{"object": "Hips", "property": "position", "value": [0, 0, 0]}]},
        "Walk": {"loop": true, "length": 1, "tracks": [{"object": "Hips", "property": "position", "value": [2, 0, 0]}],
                 "events": [{"time": 0, "name": "Count", "argument": 1}, {"time": 0.5, "name": "Count", "argument": 2}]},
        "Shot": {"tracks": [{"object": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.3, [0, 90, 0]]]}],
                 "events": [{"time": 0, "name": "Note", "argument": "aim"}, {"time": 0.1, "name": "Note", "argument": "bang"},
                            {"time": 0.3, "name": "Record", "string": "done", "int": 7}]}
    },
    "states": {
        "Idle": {"clip": "Stand", "scripts": [{"class": "DiaryScript"}], "transitions": [
            {"to": "Shot", "when": "Shoot && Ammo > 0", "fade": 0.05},
            {"to": "Move", "when": "Moving", "fade": 0.2},
            {"to": "Fidgets", "when": "Fidget", "fade": 0}]},
        "Move": {"tag": "Movement", "blend": "Speed", "clips": [[0, "Stand"], [1, "Walk"]],
                 "transitions": [{"to": "Idle", "when": "!Moving", "exit": 0.75, "fade": 0}]},
        "Shot": {"clip": "Shot", "scripts": [{"class": "DiaryScript"}], "next": "Idle"},
        "Flinch": {"next": "Idle"},
        "Fidgets": {"tag": "Idle", "scripts": [{"class": "DiaryScript", "pick": 1}], "entry": [{"to": "Yawn", "when": "Pick == 1"}],
                    "states": {"Scratch": {"next": "Exit"}, "Yawn": {"next": "Exit"}}, "next": "Move"}
    },
    "any": [{"to": "Flinch", "when": "Hit", "fade": 0.1}]
})";

class AnimatorTest : public AnimationTest {
protected:
    // The controller has to be written before the body is built, since the Animator component
    // names it. The step of zero length settles the first state without using up time, and Take
    // then empties the diary, so that a test's list begins with its own deeds.
    void Start(std::string_view controller = Fighter)
    {
        WriteContent("Fighter.controller.json", controller);
        animator = BuildBody(R"("Animator": {"controller": "Fighter"})")->GetComponent<Animator>();
        animator->Advance(0);
        diary->Take();
    }

    void PlayInSteps(float seconds, int steps)
    {
        for (int i = 0; i < steps; ++i)
            animator->Advance(seconds / static_cast<float>(steps));
    }

    // Replaced at each Start, so a test that starts several times reads the latest animator.
    Ref<Animator> animator;
};

// Shot runs from 0 to 0.3 s and hands over to Idle, which has then played 0.7 of its 1 s clip.
// Neither the number of steps nor the speed may add, drop or repeat a line, even when one step
// spans the whole story.
TEST_F(AnimatorTest, TellsTheSameStoryAtAnySpeedAndFrameTime)
{
    for (const auto& [speed, steps] : {std::pair{1.0f, 1}, {1.0f, 7}, {1.0f, 500}, {25.0f, 3}, {0.1f, 60}}) {
        SCOPED_TRACE(fmt::format("speed {}, {} steps", speed, steps));
        Start();
        animator->SetSpeed(speed);
        animator->SetTrigger("Shoot");
        // Dividing by the speed gives the same second of animation each time: speed 25 plays 0.04
        // s, speed 0.1 plays 10 s.
        PlayInSteps(1 / speed, steps);

        EXPECT_THAT(diary->Take(),
                    testing::UnorderedElementsAre("+Shot", "aim", "-Idle", "bang", "done 7", "+Idle", "-Shot"));
        EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
        EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.7f, 1e-4f);
        EXPECT_FALSE(animator->IsInTransition());
    }
}

// In 2.25 s Walk passes its events at 0, 0.5, 1, 1.5 and 2, which gives 1, 2, 1, 2, 1 however the
// time is cut up.
TEST_F(AnimatorTest, LoopsFireEachEventOnceAPassAndLeaveAtTheirExitTime)
{
    for (const int steps : {1, 9, 100}) {
        Start();
        animator->SetFloat("Speed", 1);
        animator->SetBool("Moving", true);
        animator->Play("Move");
        PlayInSteps(2.25f, steps);
        EXPECT_THAT(diary->Take(), ElementsAre("-Idle", "1", "2", "1", "2", "1"));

        // The exit time 0.75 counts within the current pass, so the next chance to leave is at
        // 2.75. After 0.45 s the clock stands at 2.7 and Move must still hold; 0.1 s more crosses
        // the exit, with the event at 2.5 already told.
        animator->SetBool("Moving", false);
        PlayInSteps(0.45f, steps);
        EXPECT_TRUE(animator->CurrentState().IsTag("Movement"));
        PlayInSteps(0.1f, steps);
        EXPECT_THAT(diary->Take(), ElementsAre("2", "+Idle"));
    }
}

// A trigger stays set while the rest of its condition is false, here because Ammo is 0. Setting an
// unknown trigger must not disturb the others. Updates equals the five frames run, so the zero
// step in Start adds nothing to it.
TEST_F(AnimatorTest, TriggersWaitUntilATransitionUsesThem)
{
    Start();
    animator->SetInteger(AnimatorId("Ammo"), 0);
    animator->SetTrigger("Shoot");
    animator->SetTrigger("NoSuchTrigger");
    RunFrames(5);
    EXPECT_TRUE(animator->GetBool("Shoot"));
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetInteger("Updates"), 5);

    // Beginning the transition uses up the trigger. One frame is shorter than the fade of 0.05 s,
    // so Idle is still current and Shot is only next.
    animator->SetInteger("Ammo", 1);
    RunFrames(1);
    EXPECT_FALSE(animator->GetBool("Shoot"));
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_TRUE(animator->NextState()->IsName("Shot"));
}

// The blend at Speed 0.5 puts Hips at x 1, and 0.05 s of the 0.2 s fade gives it a quarter of the
// weight: 0.25.
TEST_F(AnimatorTest, BlendsAndFadesWithoutJumpingWhenInterrupted)
{
    Start();
    animator->SetFloat("Speed", 0.5f);
    animator->SetBool("Moving", true);
    animator->Advance(0.05f);
    EXPECT_NEAR(Bone("Hips").LocalPosition().x, 0.25f, 1e-5f);

    // The new fade to Flinch has to start from the mixed pose on show. Starting it from Idle or
    // Move alone would make Hips jump to 0 or 1.
    animator->SetTrigger("Hit");
    animator->Advance(0);
    EXPECT_TRUE(animator->NextState()->IsName("Flinch"));
    EXPECT_NEAR(Bone("Hips").LocalPosition().x, 0.25f, 1e-5f);
    EXPECT_THAT(diary->Take(), ElementsAre("-Idle"));
}

// Pick is 0 by default and the test never sets it, so Yawn is reached only if the script of
// Fidgets sets it before the entry conditions are read. Yawn also answers to the tag of the
// sub-machine around it.
TEST_F(AnimatorTest, SubMachineScriptsChooseTheEntryAndExitLeadsOn)
{
    Start();
    animator->SetTrigger("Fidget");
    animator->Advance(0.5f);
    EXPECT_THAT(diary->Take(), ElementsAre("-Idle", "+Yawn"));
    EXPECT_TRUE(animator->CurrentState().IsTag("Idle"));

    // Yawn's Exit leads to the "next" of Fidgets. Moving is false, so Move would itself go back to
    // Idle at its exit time; a much longer step would miss it.
    animator->Advance(0.7f);
    EXPECT_TRUE(animator->CurrentState().IsName("Move"));
}

// Playing Shot from its end turns Arm by 90 degrees, and Hand must show this at once, without a
// step between. Starting at the end must not fire the event that lies there.
TEST_F(AnimatorTest, BonesAreRightWhenReadAndKeepWhatCodeDoesUntilTheNextStep)
{
    Start();
    const Vector3 resting = Bone("Hand").Position();
    animator->Play("Shot", Animator::AnyLayer, 1);
    EXPECT_TRUE(Approximately(Bone("Hand").Position(), Vector3(1, 5, 0)));
    animator->Advance(0.2f);
    EXPECT_THAT(diary->Take(), testing::Not(testing::Contains("done 7")));

    // A rotation set by code holds until the next step. Idle has no track for Arm, so that step
    // brings back the resting pose, not the 180 degrees.
    Bone("Arm").SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Approximately(Bone("Hand").Position(), Vector3(0, 5, -1)));
    RunFrames(1);
    EXPECT_EQ(Bone("Hand").Position(), resting);

    // Half of the 0.3 s is 45 degrees. This pose has to outlast the disabling although no bone was
    // read before it, and a disabled animator must leave Hips where code puts it.
    animator->Play("Shot");
    animator->Advance(0.15f);
    animator->SetEnabled(false);
    Bone("Hips").SetLocalPosition({9, 0, 0});
    RunFrames(3);
    EXPECT_NEAR(Bone("Arm").LocalEulerAngles().y, 45, 0.01f);
    EXPECT_EQ(Bone("Hips").LocalPosition().x, 9);
}

// The base layer scales Hand and Leg to 2. The second layer covers Arm and what hangs below it at
// half weight, so Hand becomes 2 + (4 - 2) * 0.5 = 3 and Leg stays 2. Both layers wait for Go in
// the same step, so the first may not use it up before the second has looked.
TEST_F(AnimatorTest, LayersCoverOnlyTheirMaskByTheirWeightAndShareTriggers)
{
    Start(R"({"parameters": {"Go": "trigger"},
        "clips": {"Low": {"tracks": [{"object": "Hand", "property": "scale", "value": 2}, {"object": "Leg", "property": "scale", "value": 2}]},
                  "High": {"tracks": [{"object": "Hand", "property": "scale", "value": 4}, {"object": "Leg", "property": "scale", "value": 4}]}},
        "states": {"Rest": {}, "Low": {"clip": "Low"}}, "any": [{"to": "Low", "when": "Go", "fade": 0}],
        "layers": [{"weight": 0.5, "mask": ["Arm"], "states": {"None": {}, "High": {"clip": "High"}},
                    "any": [{"to": "High", "when": "Go", "fade": 0}]}]})");
    animator->SetTrigger("Go");
    RunFrames(1);
    EXPECT_EQ(Bone("Hand").LocalScale(), Vector3(3));
    EXPECT_EQ(Bone("Leg").LocalScale(), Vector3(2));
    EXPECT_TRUE(animator->HasState(1, "High"));
    EXPECT_FALSE(animator->HasState(0, "High"));
}

TEST_F(AnimatorTest, OverrideSetsSwapClipsAndKeepTheState)
{
    WriteContent("Crouch.clip.json",
                 R"({"tracks": [{"object": "Hips", "property": "position", "value": [0, -1, 0]}]})");
    WriteContent("Low.overrides.json", R"({"controller": "Fighter", "clips": {"Walk": "Crouch"}})");
    Start();
    animator->SetFloat("Speed", 1);
    animator->SetBool("Moving", true);
    animator->Advance(1);

    // An override set can be loaded as a controller too, and both ways must give the same object.
    const Shared<OverrideSet> stored = Assets::Load<OverrideSet>("Low");
    EXPECT_EQ(Assets::Load<AnimatorController>("Low"), stored);
    // Built on the stored set but changed separately. Hips at y -1 right after the swap shows that
    // Move went on playing; a restart in Idle would give 0.
    const Shared<OverrideSet> own = MakeShared<OverrideSet>(stored);
    animator->SetController(own);
    animator->Advance(0);
    EXPECT_EQ(Bone("Hips").LocalPosition(), Vector3(0, -1, 0));

    // A null replacement brings back the controller's own Walk, not the Crouch of the stored set,
    // which must keep its entry.
    own->Replace("Walk", nullptr);
    animator->Advance(0);
    EXPECT_EQ(Bone("Hips").LocalPosition(), Vector3(2, 0, 0));
    EXPECT_TRUE(stored->Replacement("Walk"));
}

// Each deed runs inside the "bang" event at 0.1 s, in the middle of an Advance. The result holds
// just the lines that came after it.
TEST_F(AnimatorTest, HandlersMayDoAnythingToTheirAnimator)
{
    WriteContent("Other.controller.json", R"({"states": {"Elsewhere": {}}})");
    const auto linesAfter = [&](std::function<void()> deed) {
        Start();
        std::vector<std::string> lines;
        diary->onLine = [&](const std::string& line) {
            lines.push_back(line);
            if (line == "bang")
                deed();
        };
        animator->Play("Shot");
        animator->Advance(0.4f);
        // The deed may have destroyed the diary with the body. If it is still there, its handler
        // must go, since it refers to the local lines.
        if (diary)
            diary->onLine = nullptr;
        return std::vector(std::ranges::find(lines, "bang") + 1, lines.end());
    };

    // The nested 5 s must really pass, yet tell the rest of the story once, not again from the
    // outer step.
    EXPECT_THAT(linesAfter([&] { animator->Advance(5); }), ElementsAre("done 7", "+Idle", "-Shot"));
    EXPECT_THAT(linesAfter([&] { animator->Play("Flinch"); }), testing::Not(testing::Contains("done 7")));
    EXPECT_THAT(linesAfter([&] { DestroyImmediate(&animator->GetSceneObject()); }), IsEmpty());
    EXPECT_THAT(linesAfter([&] { animator->SetController(Assets::Load<AnimatorController>("Other")); }), IsEmpty());
    // Has to be read before the next linesAfter, whose Start replaces the animator.
    EXPECT_TRUE(animator->CurrentState().IsName("Elsewhere"));
    // An exception is logged and the step goes on. Only 0.1 s remains after Shot ends, and "-Shot"
    // is not yet due.
    EXPECT_THAT(linesAfter([&] { throw std::runtime_error("jammed"); }), ElementsAre("done 7", "+Idle"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

// Ten frames of 0.02 s on a track rising by 10 a second give a glow of 2, though the time scale is
// 0. A track that names no object reaches the animator's own.
TEST_F(AnimatorTest, DrivesFieldsAndActivityWhileTheGameIsPaused)
{
    WriteContent("Lamp.controller.json", R"({"clips": {"On": {"tracks": [
        {"object": "Leg", "property": "active", "value": false},
        {"component": "AnimationDiary", "property": "glow", "keys": [[0, 0], [1, 10]]}]}}, "states": {"On": {"clip": "On"}}})");
    BuildBody(R"("Animator": {"controller": "Lamp", "unscaledTime": true})");
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_NEAR(diary->glow, 2, 1e-4f);
    EXPECT_FALSE(Bone("Leg").GetSceneObject().ActiveSelf());
}

TEST_F(AnimatorTest, AFaultyControllerIsOneErrorThatSaysWhere)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "no states"},
        {R"({"states": {"A": {"next": "B"}}})", "state 'A': unknown state 'B'"},
        {R"({"states": {"A": {"clip": "Jig"}}})", "unknown clip 'Jig'"},
        {R"({"states": {"A": {"transitions": [{"to": "A", "when": "Fast > 1"}]}}})", "unknown parameter 'Fast'"},
        {R"({"states": {"A": {"sped": 2}}})", "sped"},
        {R"({"states": {"A": {"scripts": [{"class": "Nobody"}]}}})", "Nobody"},
        {R"({"states": {"A": {"default": "A", "states": {"B": {}}}}})", "outside the sub-machine"},
    };
    int number = 0;
    // A new name for each case lets the error be matched to its file. There must be exactly one
    // error, holding both the name and the complaint.
    for (const auto& [text, complaint] : cases) {
        const std::string path = fmt::format("Faulty{}", ++number);
        WriteContent(path + ".controller.json", text);
        EXPECT_FALSE(Assets::Load<AnimatorController>(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(path), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace engine::test

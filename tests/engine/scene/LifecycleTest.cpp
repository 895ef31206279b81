/*
 * Checks the order of component callbacks and how it holds up when objects are destroyed, moved or
 * switched off in the middle of one, then scene loads, parenting, routines and tweens. Each
 * Witness sends its callbacks to one shared function; the fixture records them by object and in
 * overall order, then hands them to a hook through which a test can interfere. Performer does the
 * like for routines by writing down each wait it gets past. Time moves on when a test runs frames
 * or seconds.
 */
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"

#include <map>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

/// Reports each callback by a letter: Create, Enable, Start, Update, Late, Routine, eVent, Disable, X for destroy.
class Witness : public Component {
public:
    // Static because witnesses are created from JSON, where no function can be handed to them. It
    // must be set before the first one is created, as calling an empty function throws.
    static inline std::function<void(Witness&, char)> report;
    static inline Event<> bell;

private:
    void OnCreate() override { report(*this, 'C'); }
    void OnEnable() override
    {
        // Joins the bell before reporting: the report may disable or destroy this witness, and
        // OnDisable must then find the subscription to remove. The other way round, a witness
        // already gone would be added and stay on the list.
        bell.Add(this, &Witness::OnBell);
        report(*this, 'E');
    }
    void Start() override
    {
        // Started before the report for the same reason: a deactivation during the report has to
        // find the routine running in order to end it.
        StartRoutine(Tick());
        report(*this, 'S');
    }
    void Update() override { report(*this, 'U'); }
    void LateUpdate() override { report(*this, 'L'); }
    void OnDisable() override
    {
        bell.Remove(this, &Witness::OnBell);
        report(*this, 'D');
    }
    void OnDestroy() override { report(*this, 'X'); }
    void OnBell() { report(*this, 'V'); }

    Routine Tick()
    {
        // Never returns by itself; it ends with its object's deactivation or destruction. The wait
        // comes first, so no R is reported in the frame of the start.
        while (true) {
            co_await NextFrame();
            report(*this, 'R');
        }
    }
};

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest()
    {
        // Lets the JSON below name Witness as a component, so it has to come before any Build.
        Types::Register<Witness>();
        Witness::report = [this](Witness& witness, char callback) {
            told[witness.Name()] += callback;
            // Keeps the first letter of the name only, so "off" appears as "o".
            order += witness.Name().substr(0, 1) + ":" + callback + " ";
            // Runs after the recording, so callbacks set off by the reaction are written down
            // behind the one that caused them.
            if (react)
                react(witness, callback);
        };
    }

    Ref<SceneObject> BuildFamily()
    {
        return Build(R"({"name": "parent", "components": {"Witness": {}}, "children": [
            {"name": "elder", "components": {"Witness": {}}},
            {"name": "middle", "components": {"Witness": {}}},
            {"name": "younger", "components": {"Witness": {}}}]})");
    }

    std::map<std::string, std::string> told;
    std::string order;
    std::function<void(Witness&, char)> react;
};

TEST_F(LifecycleTest, CallbacksComeInOrder)
{
    const Ref<SceneObject> parent = Build(R"({"name": "p", "components": {"Witness": {}}, "children": [
        {"name": "c", "components": {"Witness": {}}},
        {"name": "off", "components": {"Witness": {"enabled": false}}},
        {"name": "inactive", "active": false, "components": {"Witness": {}}}]})");
    // Parents come before children. The disabled witness is created but not enabled, and the one
    // on the inactive object is not even created.
    EXPECT_EQ(std::exchange(order, ""), "p:C p:E c:C c:E o:C ");

    RunFrames(2);
    // Starts come before the first updates. The routines wait one frame, so R first shows in the
    // second, between the updates and the late updates.
    EXPECT_EQ(std::exchange(order, ""), "p:S c:S p:U c:U p:L c:L p:U c:U p:R c:R p:L c:L ");

    const Ref<Witness> child = parent->Find("c")->GetComponent<Witness>();
    Destroy(parent);
    // Destroy takes effect within the next frame, so the child can still be used here.
    EXPECT_TRUE(child);
    RunFrames(1);
    // The whole branch is disabled before any of it is destroyed. The witness that was never
    // enabled gets X without D, and the one never created gets neither.
    EXPECT_TRUE(order.ends_with("p:D c:D p:X c:X o:X ")) << order;
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(LifecycleTest, AnyCallbackMayDestroyOrDeactivateAnyRelative)
{
    // A raise goes over the list as it stood, so the bell may still reach a component that has just left.
    constexpr const char* Usual = "C(E[SULRV]*DV?)*X";
    // Routines die with the object's activity, not with the component's.
    constexpr const char* RoutinesGoOn = "C(E[SULRV]*DV?R*)*X";
    // Pairs each deed with the pattern that a witness's whole record must match: created first,
    // destroyed last, each enabling closed by a disabling, and work only in between. The enabled
    // part may be missing, so "CX" is a legal life.
    const std::vector<std::pair<std::function<void(SceneObject&)>, const char*>> deeds = {
        {[](SceneObject& victim) { Destroy(victim); }, Usual},
        {[](SceneObject& victim) { DestroyImmediate(victim); }, Usual},
        {[](SceneObject& victim) { DestroyImmediate(victim.GetComponent<Witness>()); }, Usual},
        {[](SceneObject& victim) { victim.GetComponent<Witness>()->SetEnabled(false); }, RoutinesGoOn},
        {[](SceneObject& victim) { victim.SetActive(false); }, Usual},
        {[](SceneObject& victim) { victim.SetParent(nullptr); }, Usual},
        {[](SceneObject& victim) {
             victim.SetActive(false);
             victim.SetActive(true);
         },
         Usual}};

    // Nine moments, four victims and seven deeds make 252 runs, each with a new family.
    for (const char moment : std::string("CESULRVDX")) {
        for (const std::string victimName : {"middle", "parent", "elder", "younger"}) {
            for (std::size_t deed = 0; deed < deeds.size(); ++deed) {
                SCOPED_TRACE(testing::Message() << "deed " << deed << " to " << victimName << " in " << moment);
                bool done = false;
                react = [&](Witness& witness, char callback) {
                    // The flag is exchanged last, so it is set only by the right witness at the
                    // right moment. It is set before the deed is done, so callbacks that the deed
                    // itself causes do not repeat it.
                    if (witness.Name() != "middle" || callback != moment || std::exchange(done, true))
                        return;
                    // The family is reached through the witness, because at C and E BuildFamily
                    // has not returned yet.
                    SceneObject& parent = *witness.GetSceneObject().Parent();
                    deeds[deed].first(victimName == "parent" ? parent : *parent.Find(victimName));
                };
                BuildFamily();
                // Two frames are needed for R, and the bell is rung by hand for V. The reset then
                // brings D and X to whatever the deed has spared.
                RunFrames(2);
                Witness::bell.Raise();
                RunFrames(2);
                Scene::Reset();

                EXPECT_TRUE(done);
                for (const auto& [name, callbacks] : std::exchange(told, {}))
                    EXPECT_THAT(callbacks, MatchesRegex(deeds[deed].second)) << name;
                // A subscription left behind would call into a destroyed witness at the next ring.
                EXPECT_TRUE(Witness::bell.Empty());
            }
        }
    }
}

TEST_F(LifecycleTest, AFailingCallbackCostsOnlyItself)
{
    react = [](Witness& witness, char callback) {
        // Using an empty Ref throws, which makes this Update fail after its U has been recorded.
        if (witness.Name() == "elder" && callback == 'U')
            Ref<Transform>()->Position();
    };
    BuildFamily();
    RunFrames(1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Update of Witness on \"parent/elder\" failed: a missing or destroyed Transform was used"));
    // The failure ends that one call: the elder still gets its late update, and the younger, which
    // comes after it, its update.
    EXPECT_EQ(told["elder"], "CESUL");
    EXPECT_EQ(told["younger"], "CESUL");
}

TEST_F(LifecycleTest, ASceneLoadReplacesAllButWhatIsKept)
{
    WriteContent("Scenes/Next.scene.json",
                 R"({"children": [{"name": "a", "components": {"Witness": {}}}, {"name": "b"}]})");
    const Ref<SceneObject> family = BuildFamily();
    Scene::KeepAcrossLoads(*family->Find("elder"));

    WriteContent("Scenes/Broken.scene.json", R"({"children": [{"name": "a", "components": {"Witness": {"x": 1}}}]})");
    Scene::Load("Missing");
    RunFrames(1);
    Scene::Load("Broken");
    RunFrames(1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("\"Missing\" cannot be loaded"),
                            AllOf(HasSubstr("Broken.scene.json: object \"Broken/a\""), HasSubstr("\"x\""))));
    // Neither the missing scene nor the one with an unknown field may cost the current scene: it
    // is replaced only by a load that succeeds.
    EXPECT_TRUE(family);

    bool sawLaterRoot = false;
    // The first root's creation must already find the second, which shows that the scene's objects
    // are built before callbacks begin.
    react = [&](Witness&, char callback) { sawLaterRoot |= callback == 'C' && Scene::Find("/b"); };
    Scene::Load("Next");
    RunFrames(1);
    // The hook refers to a local variable, so it is taken off before the clean-up after the test
    // can cause more callbacks.
    react = nullptr;
    EXPECT_FALSE(family);
    EXPECT_TRUE(sawLaterRoot);
    EXPECT_TRUE(Scene::Find("elder"));
    // These are "a" and "b"; the kept elder is found by name but is not counted among the scene's
    // roots.
    EXPECT_EQ(Scene::Roots().size(), 2u);
}

TEST_F(LifecycleTest, ANewParentKeepsTheWorldPlacement)
{
    const Ref<SceneObject> parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
        "children": [{"name": "ahead", "position": [0, 0, 1]}]})");
    const Ref<SceneObject> child = parent->Find("ahead");
    // The quarter turn takes the child's +z to world +x and the scale doubles it, giving 10 + 2.
    EXPECT_LT(Distance(child->GetTransform().Position(), {12, 0, 0}), 1e-4f);

    parent->GetTransform().SetPosition({0, 5, 0});
    child->SetParent(nullptr);
    // Without a parent the local values are the world ones, so the parent's move, turn and scale
    // have all passed into the child.
    EXPECT_LT(Distance(child->GetTransform().LocalPosition(), {2, 5, 0}), 1e-4f);
    EXPECT_LT(Distance(child->GetTransform().Forward(), Axis::Right), 1e-4f);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(2));

    child->SetParent(parent);
    // The parent would become its own ancestor, so the call is refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

class Performer : public Component {
public:
    std::string steps;
    Future<int> answer;

    Routine WaitInTurn()
    {
        steps += "first ";
        co_await EndOfFrame();
        steps += "end ";
        co_await RealSeconds(0.1f);
        steps += "real ";
        // Waits for the whole of the inner routine, so "scaled " is written before the answer is
        // awaited.
        co_await Nap();
        const int number = co_await answer;
        steps += std::to_string(number);
    }

    Routine Nap()
    {
        co_await Seconds(0.1f);
        steps += "scaled ";
    }

    Routine Stumble()
    {
        co_await NextFrame();
        throw std::runtime_error("a loose plank");
    }

    Routine FollowStumble()
    {
        co_await Stumble();
        steps += "went on";
    }
};

using RoutineTest = test::EngineTest;

TEST_F(RoutineTest, EachWaitEndsByItsOwnClock)
{
    const Ref<Performer> performer = Scene::Create("Performer")->AddComponent<Performer>();
    // At scale 0 real time still runs but scaled time stands still, so the routine gets past
    // RealSeconds and then hangs in Nap.
    Time::SetScale(0);
    const RoutineHandle routine = performer->StartRoutine(performer->WaitInTurn());
    // StartRoutine runs the body up to its first wait before it returns.
    EXPECT_EQ(performer->steps, "first ");
    RunFrames(5);
    EXPECT_EQ(performer->steps, "first end ");
    RunFrames(20);
    EXPECT_EQ(performer->steps, "first end real ");

    Time::SetScale(1);
    // Disabling the component does not stop its routine, which goes on through Nap to the answer.
    performer->SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(performer->steps, "first end real scaled ");
    performer->answer.Complete(7);
    RunFrames(1);
    EXPECT_EQ(performer->steps, "first end real scaled 7");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsWithAFailureOrADeactivation)
{
    const Ref<Performer> performer = Scene::Create("Performer")->AddComponent<Performer>();
    performer->StartRoutine(performer->FollowStumble());
    performer->StartRoutine(performer->Nap());
    RunFrames(1);
    // The exception passes through the waiting outer routine and ends it too, so there is one
    // error and "went on" is never written.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a loose plank")));

    // Switching the object off ends Nap for good; switching it on again at once does not revive
    // it.
    performer->GetSceneObject().SetActive(false);
    performer->GetSceneObject().SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(performer->steps, IsEmpty());
}

TEST_F(RoutineTest, TweensEndExactlyAndDieWithTheirOwner)
{
    const Ref<SceneObject> owner = Scene::Create("Owner");
    float paused = 0;
    float unscaled = 0;
    int completions = 0;
    Time::SetScale(0);
    Tween::Start(owner.Get(), 0, 1, 0.3f, [&](float value) { paused = value; }).OnComplete([&] { ++completions; });
    Tween::Start(owner.Get(), 2, -3, 0.3f, [&](float value) { unscaled = value; })
        .WithEase(Ease::OutBounce)
        .Unscaled()
        .OnComplete([&] { ++completions; });
    RunSeconds(1);
    // Exact equality is meant: the last value is the target itself, whatever the easing curve.
    EXPECT_EQ(unscaled, -3);

    Time::SetScale(1);
    // The scaled tween has not moved yet. With its owner gone it must neither set a value nor
    // complete once time runs again, so one completion remains.
    DestroyImmediate(owner);
    RunSeconds(1);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(completions, 1);
}

} // namespace

/*
 * Drives the gesture recognisers with simulated pointers and checks which of them begin and end.
 * GesturesTest notes state changes in a list that Heard hands over and empties, so each check
 * covers only what happened since the last one. By default one recogniser wins a press; the tests
 * then loosen this by letting gestures run together or wait for each other. LeftSceneTest uses
 * real scenes to check which recognisers outlive the scene in which they were added.
 */
#include "engine/input/gestures/Gestures.h"

#include "engine/app/Application.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/gestures/DragGestures.h"
#include "engine/input/gestures/PressGestures.h"
#include "engine/input/gestures/TwoFingerGestures.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/driver/Driver.h"

#include <fmt/format.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 Middle{640, 360};

class GesturesTest : public testing::Test {
protected:
    /// Notes in `heard` when the gesture begins and ends.
    template<class T>
    Shared<T> Add(const std::string& name)
    {
        auto gesture = MakeShared<T>();
        // This handler is added before any of the test's own, so a change is noted even if a later
        // handler throws. The name is captured by value because the handler outlives this call.
        gesture->stateChanged.Add([this, name](Gesture& changed) {
            if (changed.State() == GestureState::Began || changed.State() == GestureState::Ended)
                heard.push_back(name + ' ' + EnumName(changed.State()));
        });
        Gestures::Add(gesture);
        return gesture;
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Declared before the driver and so destroyed after it: a state change during the driver's
    // shutdown still finds the list.
    std::vector<std::string> heard;
    Zelk::test::Driver driver{{.scene = ""}};
};

TEST_F(GesturesTest, APressIsATapALongPressOrAPanAndNeverTwo)
{
    Add<TapGesture>("tap");
    Add<LongPressGesture>("long");
    Add<PanGesture>("pan");

    for (const auto pointer : {Zelk::test::Pointer::Mouse, Zelk::test::Pointer::Finger}) {
        driver.SetPointer(pointer);
        driver.Tap(Middle);
        EXPECT_THAT(Heard(), ElementsAre("tap Ended"));
        driver.Drag(Middle, Middle + Vector2(100, 0), 0.1f);
        EXPECT_THAT(Heard(), ElementsAre("pan Began", "pan Ended"));

        // The long press has begun by the time the pointer moves, so the same 100 units that made
        // a pan above now make none.
        driver.Press(Middle);
        driver.Seconds(0.6f);
        driver.MoveTo(Middle + Vector2(100, 0), 0.1f);
        driver.Release();
        EXPECT_THAT(Heard(), ElementsAre("long Began", "long Ended"));
    }
}

TEST_F(GesturesTest, GesturesRunTogetherWhenOneAllowsIt)
{
    Add<LongPressGesture>("long");
    // The permission of one side is enough; the long press sets nothing. Without it the press
    // would give only "long Began", as in the test above.
    Add<PanGesture>("pan")->AllowTogetherWithAll();
    driver.Press(Middle);
    driver.Seconds(0.6f);
    driver.MoveTo(Middle + Vector2(100, 0));
    EXPECT_THAT(Heard(), ElementsAre("long Began", "pan Began"));
}

TEST_F(GesturesTest, ATapWaitsForTheDoubleTapToFail)
{
    const auto single = Add<TapGesture>("single");
    const auto twice = Add<TapGesture>("double");
    twice->SetRequiredTaps(2);
    single->WaitForFailureOf(twice);

    driver.Tap(Middle);
    // The single tap is complete, but it is held back until the double tap can no longer happen.
    EXPECT_EQ(single->State(), GestureState::EndPending);
    // The 0.4 seconds outlast the wait for a second tap, so the double tap fails and the single
    // one is released.
    driver.Seconds(0.4f);
    EXPECT_THAT(Heard(), ElementsAre("single Ended"));

    driver.Tap(Middle);
    driver.Tap(Middle);
    driver.Seconds(0.4f);
    EXPECT_THAT(Heard(), ElementsAre("double Ended"));

    driver.Tap(Middle);
    // A tap 200 units away cannot complete the double tap, so both count as single ones.
    driver.Tap(Middle + Vector2(200, 0));
    EXPECT_THAT(Heard(), ElementsAre("single Ended", "single Ended"));
}

TEST_F(GesturesTest, ASecondFingerOrALostFocusIsNoTap)
{
    Add<TapGesture>("tap");
    Add<LongPressGesture>("long");
    // A scale of 1 and a turn of 0 leave two fingers resting, which neither the tap nor the long
    // press may claim.
    driver.TwoFingers(Middle, 1, 0);
    driver.Press(Middle);
    // The focus goes while the pointer is down, so the release that follows finds no tap to
    // finish.
    Application::SetFocused(false);
    driver.Release();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GesturesTest, OnlyAFastSwipeCountsAndAFlingKeepsItsVelocity)
{
    const auto swipe = Add<SwipeGesture>("swipe");
    // The same 200 units are covered at 100 per second here and at 1000 per second below; only the
    // second is a swipe.
    driver.Drag(Middle, Middle + Vector2(0, 200), 2);
    EXPECT_THAT(Heard(), IsEmpty());
    driver.Drag(Middle, Middle + Vector2(0, 200), 0.2f);
    EXPECT_THAT(Heard(), ElementsAre("swipe Ended"));
    EXPECT_EQ(swipe->Direction(), SwipeDirection::Up);

    Vector2 fling;
    swipe->end = SwipeEnd::WhenTouchEnds;
    // Each state change overwrites the value, so what remains is the velocity at the last change.
    swipe->stateChanged.Add([&fling](Gesture& gesture) { fling = gesture.Velocity(); });
    driver.Press(Middle);
    driver.MoveTo(Middle - Vector2(200, 0), 0.2f);
    driver.Release();
    // 200 units to the left in 0.2 seconds average -1000 per second; the range allows -1050 to
    // -750 for smoothing.
    EXPECT_NEAR(fling.x, -900, 150);
    // Drag covers the same way in the same time, yet its swipe ends with no velocity at all. A
    // fling therefore has to be driven by Press, MoveTo and Release.
    driver.Drag(Middle, Middle - Vector2(200, 0), 0.2f);
    EXPECT_EQ(fling, Vector2());
}

TEST_F(GesturesTest, FingersAndTheMouseBothPinchAndRotate)
{
    float scale = 1;
    float degrees = 0;
    const auto pinch = Add<PinchGesture>("pinch");
    const auto rotate = Add<RotateGesture>("rotate");
    // With thresholds of zero no movement is spent on starting, so the sums below can reach the
    // full scale and angle.
    pinch->thresholdInches = 0;
    rotate->thresholdDegrees = 0;
    pinch->AllowTogetherWith(rotate);
    // The multiplier covers one change only, so the product of all of them is the whole pinch:
    // about 2 for fingers that move twice as far apart. The degrees are summed in the same way.
    pinch->stateChanged.Add([&] { scale *= pinch->State() == GestureState::Executing ? pinch->ScaleMultiplier() : 1; });
    rotate->stateChanged.Add(
        [&] { degrees += rotate->State() == GestureState::Executing ? rotate->DegreesDelta() : 0; });

    driver.TwoFingers(Middle, 2, 200);
    EXPECT_NEAR(scale, 2, 0.01f);
    EXPECT_NEAR(degrees, 200, 0.1f);

    // Drops the notes of the finger gestures, so that the next check sees the mouse alone.
    Heard();
    driver.Wheel(-2);
    driver.RightDrag(Middle, Middle - Vector2(96, 0), 0.1f);
    EXPECT_THAT(Heard(), ElementsAre("pinch Began", "pinch Ended", "rotate Began", "rotate Ended"));
    // The values carry on from 2 and 200, so these limits show that the wheel shrank the scale and
    // the drag turned back.
    EXPECT_LT(scale, 1.5f);
    EXPECT_LT(degrees, 190);
}

TEST_F(GesturesTest, ACallbackMayRemoveGesturesAndFail)
{
    const auto first = Add<TapGesture>("first");
    const auto second = Add<TapGesture>("second");
    Add<TapGesture>("third");
    // The handler changes the list of gestures while that list is being served, and then throws.
    // "second" is removed before its turn and stays silent, while "third" must still be served, in
    // this tap and in the next.
    first->stateChanged.Add([&] {
        Gestures::Remove(first);
        Gestures::Remove(second);
        throw std::runtime_error("broken handler");
    });

    // Announced before the tap, because the error is reported while the tap is handled.
    driver.ExpectError("broken handler");
    driver.Tap(Middle);
    driver.Tap(Middle);
    driver.Finish();
    EXPECT_THAT(Heard(), ElementsAre("first Ended", "third Ended", "third Ended"));
}

/// Listens for a long press from an operation, as a menu does that is armed while its object is inactive.
class PressListener : public Component {
public:
    // Static, so that the names remain when the scene and its listener are gone; the fixture
    // clears them for each test.
    static inline std::vector<std::string> heard;

    void Listen()
    {
        _press = MakeShared<LongPressGesture>();
        // Bound to the component rather than to a plain function, which ties the recogniser to the
        // life of the scene.
        _press->stateChanged.Add(this, &PressListener::OnPress);
        Gestures::Add(_press);
    }

private:
    void OnPress(Gesture& gesture)
    {
        if (gesture.State() == GestureState::Began)
            heard.push_back(GetSceneObject().Name());
    }

    Shared<LongPressGesture> _press;
};

class LeftSceneTest : public test::EngineTest {
protected:
    LeftSceneTest()
    {
        // The scene files name the component, so its type must be known before one is loaded.
        Types::Register<PressListener>();
        PressListener::heard.clear();
        // Doubled braces stand for single ones in the format string; only the two name places are
        // filled.
        for (const std::string_view name : {"First", "Second"})
            WriteContent(fmt::format("Scenes/{}.scene.json", name),
                         fmt::format(R"({{"children": [{{"name": "{}", "active": false,
                                         "components": {{"PressListener": {{}}}}}}]}})",
                                     name));
    }

    /// Loads the scene, whose one listener starts listening without ever becoming active.
    void Enter(const std::string& scene)
    {
        Scene::Load(scene);
        // A frame runs before the search, so that the listener found is the new scene's.
        RunFrames(1);
        // The object is inactive, and a plain search would pass over it.
        Scene::FindFirst<PressListener>(Search::IncludeInactive)->Listen();
    }

    void LongPress()
    {
        Input::Push(MouseMoved{Middle});
        Input::Push(ButtonChanged{KeyCode::MouseLeft, true});
        // Longer than the 0.6 seconds that suffice for a long press in the tests above.
        RunSeconds(0.8f);
        Input::Push(ButtonChanged{KeyCode::MouseLeft, false});
        RunFrames(2);
    }
};

TEST_F(LeftSceneTest, NothingThatListenedInALeftSceneTakesTheNextScenesGestures)
{
    Enter("First");
    LongPress();
    EXPECT_THAT(PressListener::heard, ElementsAre("First"));

    Enter("Second");
    LongPress();
    // Had the first listener stayed, it would have added its name again or taken the press from
    // the second.
    EXPECT_THAT(PressListener::heard, ElementsAre("First", "Second"));
    EXPECT_EQ(Gestures::All().size(), 1u) << "the first scene's recogniser has left";
}

TEST_F(LeftSceneTest, AGestureWithoutListenersOrWithAFunctionForOneStays)
{
    const auto polled = MakeShared<TapGesture>();
    const auto heardByAFunction = MakeShared<TapGesture>();
    // A function belongs to no scene object, so leaving a scene gives no reason to drop its
    // gesture.
    heardByAFunction->stateChanged.Add([] {});
    Gestures::Add(polled);
    Gestures::Add(heardByAFunction);
    Enter("First");
    Scene::Load("Second");
    RunFrames(2);
    std::vector<const Gesture*> kept;
    for (const Shared<Gesture>& gesture : Gestures::All())
        kept.push_back(gesture.Get());
    EXPECT_THAT(kept, ElementsAre(polled.Get(), heardByAFunction.Get()));
    // The list of gestures is shared by all tests, so what outlives the scenes is taken out by
    // hand.
    Gestures::Remove(polled);
    Gestures::Remove(heardByAFunction);
}

} // namespace
} // namespace engine

/*
 * Covers two routes for touch input: a static list of tap listeners asked in turn until one takes
 * the tap, and a handler on an object that sorts pointer events into clicks, double clicks, long
 * presses, swipes and scrolls. The tap tests pass the helper's own recogniser straight to its
 * notifier and record who was asked. The handler tests send pointer events by hand and then let
 * time run, because a release cannot count as a single click while a second one may still follow.
 */
#include "combat/input/EventGestureHandler.h"
#include "combat/input/GesturesHelper.h"

#include "engine/input/gestures/Gestures.h"
#include "engine/input/gestures/PressGestures.h"
#include "engine/ui/EventData.h"
#include "support/GameTest.h"

#include <stdexcept>

using namespace Zelk;
using UI::EventGestureHandler;
using UI::Utils::GesturesHelper;

namespace {

class TapRoutingTest : public test::GameTest {
protected:
    /// A listener that notes its name and takes the tap when asked to.
    struct Listener : engine::Object {
        // Listeners share one list by reference, so its order is the order in which they were
        // asked.
        Listener(std::vector<std::string>& heard, std::string name, bool takes)
            : heard(heard), name(std::move(name)), takes(takes)
        {}

        bool OnTap(engine::Gesture&)
        {
            // Noted before the throw, so a listener that fails still shows that it was asked.
            heard.push_back(name);
            if (name == "thrower")
                throw std::runtime_error("broken menu");
            return takes;
        }

        // Each call builds a new delegate, so adding twice or removing works only because
        // delegates to the same object and method compare equal.
        GesturesHelper::TapGestureDelegate Delegate() { return {this, &Listener::OnTap}; }

        std::vector<std::string>& heard;
        std::string name;
        bool takes;
    };

    void Tap()
    {
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the next
        // line from dereferencing a null recogniser.
        ASSERT_TRUE(GesturesHelper::TapGesture());
        GesturesHelper::NotifyTapGestures(*GesturesHelper::TapGesture());
    }

    std::vector<std::string> heard;
};

TEST_F(TapRoutingTest, AMenuOnTopTakesTheTapBeforeThePlayer)
{
    Listener player(heard, "player", true);
    Listener menu(heard, "menu", true);
    GesturesHelper::AddTapListener(player.Delegate(), false);
    // The player was added first, yet the menu is asked first: passing true puts a listener ahead
    // of one added with false.
    GesturesHelper::AddTapListener(menu.Delegate(), true);
    GesturesHelper::AddTapListener(menu.Delegate(), true);
    EXPECT_EQ(GesturesHelper::ListenerCount(), 2u) << "a listener is listed once";
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"menu"}));

    // The answer is read at each tap, so changing it needs no new subscription.
    menu.takes = false;
    heard.clear();
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "player"})) << "a declined tap goes on down";

    GesturesHelper::RemoveTapListener(menu.Delegate());
    heard.clear();
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"player"}));
}

TEST_F(TapRoutingTest, AListenerThatThrowsIsLoggedAndTheNextOneIsAsked)
{
    Listener player(heard, "player", true);
    Listener thrower(heard, "thrower", true);
    GesturesHelper::AddTapListener(player.Delegate(), false);
    GesturesHelper::AddTapListener(thrower.Delegate(), true);
    // The thrower never gets to return its true, so its turn counts as a declined tap and the
    // player is asked next.
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"thrower", "player"}));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Exception during TapGesture update"));
}

TEST_F(TapRoutingTest, ResubscribingMakesANewRecogniserForTheSameListeners)
{
    Listener player(heard, "player", true);
    GesturesHelper::AddTapListener(player.Delegate(), false);
    // Holding the first recogniser keeps its memory in use, so the second cannot get the same
    // address and spoil the comparison.
    const Shared<engine::TapGesture> first = GesturesHelper::TapGesture();
    GesturesHelper::ResubscribeGestures();
    const Shared<engine::TapGesture> second = GesturesHelper::TapGesture();
    EXPECT_NE(first.Get(), second.Get());
    const auto all = engine::Gestures::All();
    // The new recogniser must be listed once and the old one not at all; if both stayed active,
    // one touch could be recognised twice.
    EXPECT_EQ(std::ranges::count(all, second), 1);
    EXPECT_EQ(std::ranges::count(all, first), 0);
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"player"}));
}

class EventGestureHandlerTest : public test::GameTest {
protected:
    void SetUp() override
    {
        _object = Build(R"({"name": "Slot"})");
        handler = _object->AddComponent<EventGestureHandler>();
        handler->OnClickAction = {&*handler, [this] { ++clicks; }};
        handler->OnDoubleClickAction = {&*handler, [this] { ++doubleClicks; }};
        handler->OnLongPressAction = {&*handler, [this] { ++longPresses; }};
        RunFrames();
    }

    void Down()
    {
        // Clearing the event drops what an earlier drag left in it; equal positions make the press
        // start with no distance moved.
        event = {};
        event.pressPosition = {100, 100};
        event.position = event.pressPosition;
        handler->OnPointerDown(event);
    }

    void Up() { handler->OnPointerUp(event); }

    void DragBy(float length, float degrees)
    {
        const float radians = degrees * engine::DegreesToRadians;
        // The offset is taken from the press point, so length is the whole distance dragged, not
        // the distance since the last call.
        event.position = event.pressPosition + Vector2{std::cos(radians), std::sin(radians)} * length;
        handler->OnDrag(event);
    }

    Ref<SceneObject> _object;
    Ref<EventGestureHandler> handler;
    engine::PointerEventData event;
    int clicks = 0;
    int doubleClicks = 0;
    int longPresses = 0;
};

TEST_F(EventGestureHandlerTest, ReleasesMakeAClickOrADoubleClickAndAHoldAPress)
{
    Down();
    Up();
    RunSeconds(0.4f);
    EXPECT_EQ(clicks, 1);

    Down();
    Up();
    // No time passes between the two presses, so the second release falls inside the double click
    // wait.
    Down();
    Up();
    RunSeconds(0.4f);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(clicks, 1) << "a double click makes no click";

    Down();
    // The long press is reported while the pointer is still down, without waiting for the release.
    RunSeconds(0.4f);
    EXPECT_EQ(longPresses, 1);
    Up();
    RunSeconds(0.4f);
    EXPECT_EQ(clicks, 1) << "the release after a long press makes no click";
}

TEST_F(EventGestureHandlerTest, SidewaysDragsSwipeAndSteepOnesScroll)
{
    struct Case {
        float length;
        float degrees;
        EventGestureHandler::GestureAction action;
    };
    // Four pixels are too few to start a drag, six are enough. At 30 degrees six pixels go about
    // 5.2 sideways and 3 up, a swipe; at 60 degrees the two parts trade places, a scroll. The row
    // at 150 degrees is the leftward mirror of 30.
    const Case cases[] = {
        {4, 30, EventGestureHandler::GestureAction::Idle},
        {6, 30, EventGestureHandler::GestureAction::Swiping},
        {6, 150, EventGestureHandler::GestureAction::Swiping},
        {6, 60, EventGestureHandler::GestureAction::Scrolling},
    };
    for (const Case& c : cases) {
        // The counter runs on through all cases, so each case looks at the difference. A swipe
        // calls the long press action at once, without a hold.
        const int pressesBefore = longPresses;
        Down();
        DragBy(c.length, c.degrees);
        EXPECT_EQ(handler->CurrentAction(), c.action) << c.length << " pixels at " << c.degrees;
        EXPECT_EQ(longPresses - pressesBefore, c.action == EventGestureHandler::GestureAction::Swiping ? 1 : 0);
        handler->OnEndDrag(event);
        Up();
        // Lets a pending click come out before the final count, which also covers the four-pixel
        // case that stayed idle.
        RunSeconds(0.4f);
    }
    EXPECT_EQ(clicks, 0) << "a drag cancels the click";
}

TEST_F(EventGestureHandlerTest, DisablingInTheMiddleOfAClickLeavesTheNextClickWhole)
{
    Down();
    // Disabling with the pointer down has to forget the press. If it were kept, the Down and Up
    // below could be taken for the second half of a double click.
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    RunSeconds(0.4f);
    EXPECT_EQ(clicks, 0);
    Down();
    Up();
    RunSeconds(0.4f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 0);
}

} // namespace

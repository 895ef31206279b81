/*
 * Exercises small interface components one at a time: an item switcher, a repeating button, a
 * panel with one-shot click handlers, a drag dispatcher and a gamepad cursor. Each test builds a
 * tiny scene from JSON, calls the component directly or lets time run, and reads the effect from
 * the scene or from a callback that records what it receives. The switcher tests share the row
 * kept in the fixture, so Switcher has to run before Shown is asked.
 */
#include "hud/uikit/SmallBehaviours.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/ConsoleCursorHUD.h"
#include "hud/uikit/PanelOnClickHandler.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class SmallBehaviours : public GameTest {
protected:
    /// Three items, of which the middle one is inactive.
    ButtonSwitcher& Switcher(std::string_view items = R"(["@A", "@B", "@C"])")
    {
        _row = Build(fmt::format(R"({{"name": "Row", "components": {{"ButtonSwitcher": {{"_items": {}}}}},
            "children": [{{"name": "A"}}, {{"name": "B", "active": false}}, {{"name": "C"}}]}})",
                                 items));
        return *_row->GetComponent<ButtonSwitcher>();
    }

    std::string Shown() const
    {
        // The shown item is recognised by a local scale of exactly 1 and not by its active flag.
        // Names are joined, so two shown items would give a string such as "AC" and fail the
        // comparison.
        std::string shown;
        for (const Ref<SceneObject>& item : _row->Children()) {
            if (item->GetTransform().LocalScale().x == 1)
                shown += item->Name();
        }
        return shown;
    }

    // Null until Switcher has built the row; Shown dereferences it without a check.
    Ref<SceneObject> _row;
};

TEST_F(SmallBehaviours, ASwitcherStepsOverInactiveItemsAndAnnouncesOnlySteps)
{
    ButtonSwitcher& switcher = Switcher();
    EXPECT_EQ(Shown(), "A") << "enabling shows the first active item";
    std::vector<std::string> announced;
    switcher.Changed().Add(this, [&announced](const Ref<SceneObject>& item) { announced.push_back(item->Name()); });

    // Traced by index: Next goes from 0 past the inactive 1 to 2. Prev goes from 2 to 1, finds it
    // inactive and moves on forwards, back to 2. The last Next passes the end and wraps to 0.
    switcher.Next();
    EXPECT_EQ(Shown(), "C") << "the inactive one is skipped";
    switcher.Prev();
    EXPECT_EQ(Shown(), "C") << "a step back onto the inactive one goes on forwards";
    switcher.Next();
    EXPECT_EQ(Shown(), "A") << "and wraps";
    // The Prev that ends where it began is announced too, hence "C" twice.
    EXPECT_EQ(announced, (std::vector<std::string>{"C", "C", "A"}));

    _row->SetActive(false);
    _row->SetActive(true);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(announced.size(), 3u) << "enabling announces nothing";
}

TEST_F(SmallBehaviours, ASwitcherWithNoActiveItemStopsLookingAndAnnouncesNothing)
{
    // The only item in the list is inactive, so a search without a limit would go round for ever.
    // Both steps must return with the index unchanged.
    ButtonSwitcher& switcher = Switcher(R"(["@B"])");
    int announced = 0;
    switcher.Changed().Add(this, [&announced](const Ref<SceneObject>&) { ++announced; });
    switcher.Next();
    switcher.Prev();
    EXPECT_EQ(switcher.CurrentIndex(), 0);
    EXPECT_EQ(announced, 0);
}

TEST_F(SmallBehaviours, AHeldRepeatButtonClicksEverFasterDownToItsShortestTick)
{
    const Ref<SceneObject> plus = Build(R"({"name": "Plus", "components": {"Button": {},
        "LongPressButtonExtend": {"_startTime": 0.4, "_minTick": 0.05}}})");
    std::vector<double> clicks;
    plus->GetComponent<engine::Button>()->onClick.Add(this, [&clicks] { clicks.push_back(engine::Time::Now()); });
    auto& repeat = *plus->GetComponent<LongPressButtonExtend>();
    engine::PointerEventData finger;

    const double pressed = engine::Time::Now();
    repeat.OnPointerDown(finger);
    RunSeconds(0.3f);
    // This press comes during the first wait of 0.4 seconds. If it restarted the wait, the first
    // click would move to about 0.7 seconds; if it started a second routine, the gaps would be
    // broken up by extra clicks.
    repeat.OnPointerDown(finger);
    // The button is held for 0.95 seconds in all. The six expected clicks fall at about 0.4, 0.6,
    // 0.7, 0.75, 0.8 and 0.85 seconds, so they fit with a little to spare.
    RunSeconds(0.65f);
    repeat.OnPointerUp(finger);
    const std::size_t released = clicks.size();
    RunSeconds(0.5f);
    EXPECT_EQ(clicks.size(), released) << "letting go stops it at once";

    // The first gap is the start time; each further one is half the last until the shortest tick
    // of 0.05 stops the halving.
    const double expectedGaps[] = {0.4, 0.2, 0.1, 0.05, 0.05, 0.05};
    ASSERT_GE(clicks.size(), std::size(expectedGaps)) << "a second press starts no second routine, so no extra clicks";
    double previous = pressed;
    for (std::size_t i = 0; i < std::size(expectedGaps); ++i) {
        // Clicks can only happen on a frame, so a gap may be off by a frame or so.
        EXPECT_NEAR(clicks[i] - previous, expectedGaps[i], FrameSeconds * 1.5) << "click " << i;
        previous = clicks[i];
    }
}

TEST_F(SmallBehaviours, APanelCallsEachHandlerAtTheNextClickOnly)
{
    const Ref<SceneObject> blur = Build(R"({"name": "Blur", "components": {"PanelOnClickHandler": {}}})");
    auto& panel = *blur->GetComponent<PanelOnClickHandler>();
    int calls = 0;
    // Added once and called once: the handler is dropped after the first click, and a caller that
    // wants the next one has to add itself again.
    panel.onPoninterClickAction.Add(this, [&calls] { ++calls; });
    engine::PointerEventData tap;
    panel.OnPointerClick(tap);
    panel.OnPointerClick(tap);
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallBehaviours, ADispatcherHandsOnlyLongMostlyVerticalDragsToItsScrollView)
{
    const Ref<SceneObject> list = Build(R"({"name": "List", "components": {"ScrollView": {}},
        "children": [{"name": "Row", "components": {"UIScrollDispatcher": {"_scrollRect": "..:ScrollView"}}}]})");
    auto& dispatcher = *list->Find("Row")->GetComponent<UIScrollDispatcher>();
    struct Case {
        Vector2 travelled;
        bool taken;
    };
    // A drag of 4 units is too short. The diagonal one is about 10 units long but goes as far
    // sideways as it does vertically, so it is left alone. The last two travel 10 units vertically
    // with little or no sideways movement and are taken, whether up or down.
    const Case cases[] = {
        {{0, 4}, false},
        {{7.07f, 7.07f}, false},
        {{0, 10}, true},
        {{-3, -10}, true},
    };
    for (const Case& test : cases) {
        engine::PointerEventData drag;
        drag.pressPosition = {100, 100};
        drag.position = drag.pressPosition + test.travelled;
        drag.delta = test.travelled;
        dispatcher.OnDrag(drag);
        // Taking a drag means making the scroll view the event's pointerDrag; otherwise the field
        // stays null.
        EXPECT_EQ(drag.pointerDrag.Get(), test.taken ? list.Get() : nullptr)
            << test.travelled.x << " " << test.travelled.y;
    }
}

TEST_F(SmallBehaviours, TheGamepadCursorShowsASightForAttacksAndAPointerOtherwise)
{
    const Ref<SceneObject> cursor = Build(R"({"name": "Cursor", "components": {"ConsoleCursorHUD": {
            "cursorPointer": "Pointer", "cursorAttack": "Sight"}},
        "children": [{"name": "Pointer"}, {"name": "Sight"}]})");
    RunFrames();
    auto& hud = *cursor->GetComponent<ConsoleCursorHUD>();
    // Joins the names of the visible children, so showing both or neither also fails the
    // comparison.
    const auto shows = [&cursor] {
        return std::string(cursor->Find("Pointer")->ActiveSelf() ? "pointer" : "") +
               (cursor->Find("Sight")->ActiveSelf() ? "sight" : "");
    };
    EXPECT_EQ(shows(), "pointer") << "as it starts";
    using Mode = PlayerHUD::ActionCursorMode;
    // The expected cursor changes at every step, so a SetMode that did nothing would be noticed
    // each time.
    const std::pair<Mode, std::string_view> cases[] = {{Mode::BestTarget, "sight"},
                                                       {Mode::Normal, "pointer"},
                                                       {Mode::Attack, "sight"},
                                                       {Mode::CapturePoint, "pointer"}};
    for (const auto& [mode, expected] : cases) {
        hud.SetMode(engine::ToInt(mode));
        EXPECT_EQ(shows(), expected) << engine::EnumName(mode);
    }
}

} // namespace

} // namespace Zelk::test

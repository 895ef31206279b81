/*
 * Drives buttons, toggles, sliders, scroll views and dropdowns with simulated mouse, wheel, keys
 * and stick, and checks their values, places and events. The tests build controls from JSON,
 * listen through the events of the controls and then send input. The list tests share ShowList,
 * whose content is 1000 high in a view of 200, so that scrolling runs from 0 at the top to 800 at
 * the bottom. Many checks compare the full list of events heard, so a missing or surplus event
 * fails as well.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "support/UITest.h"

#include <fmt/format.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class UIControls : public test::UITest {
protected:
    static std::string Control(std::string_view name, int x, int y, std::string_view component)
    {
        // The piece ends in a comma so that several can be joined by +. Positions are offsets from
        // the middle of the canvas.
        return fmt::format(
            R"({{"name": "{}", "components": {{"RectTransform": {{"size": [80, 40], "position": [{}, {}]}},
                                                              "Image": {{}}, {}}}}},)",
            name, x, y, component);
    }

    static std::string Selection() { return EventSystem::Selected() ? EventSystem::Selected()->Name() : ""; }

    /// A view 200 high at the bottom left, over ten buttons of 100.
    ScrollView& ShowList(std::string_view movement)
    {
        Show(fmt::format(R"({{"name": "View", "components": {{
                "RectTransform": {{"anchor": "BottomLeft", "size": 200}}, "Mask": {{}},
                "ScrollView": {{"content": "Content", "verticalScrollbar": "@Bar", "movement": "{}",
                                "followSelection": true}}}},
              "children": [{{"name": "Content", "components": {{"RectTransform": {{"anchor": "TopEdge"}},
                                                      "ColumnLayout": {{}}, "SizeFitter": {{"height": true}}}},
                "children": [{{"name": "Row", "components": {{"RectTransform": {{"size": 100}}, "Image": {{}},
                                                             "Button": {{}}}}}}]}}]}},
            {{"name": "Bar", "components": {{"RectTransform": {{"anchor": "BottomRight", "size": [20, 200]}},
                                             "Image": {{}}, "Scrollbar": {{"handle": "Handle"}}}},
              "children": [{{"name": "Handle", "components": {{"RectTransform": {{"anchor": "Fill"}}}}}}]}})",
                         movement));
        // The template holds one row and the loop adds nine, which saves writing out ten.
        for (int i = 1; i < 10; ++i)
            Instantiate(Named("Row"), Named("Content"));
        // Gives the column, the fitter and the scrollbar a frame to take the new rows into
        // account.
        RunFrames();
        return Get<ScrollView>("View");
    }

    // The content hangs from the top edge, so moving it up by y reveals what lies y further down.
    float Scrolled() const { return Get<RectTransform>("Content").AnchoredPosition().y; }
};

TEST_F(UIControls, AButtonRunsItsBoundCallAndShowsItsState)
{
    // A fade of 0 lets the tint be checked straight after the input; with a longer one it would
    // still be on its way.
    const Ref<SceneObject> canvas = Show(Control("Go", 0, 0, R"("Button": {"navigation": "None",
        "colors": {"highlighted": "#00ff00", "pressed": "#ff0000", "disabled": "#0000ff", "fadeDuration": 0},
        "onClick": {"target": "@Lamp", "call": "SetActive", "with": false}})") +
                                         R"({"name": "Lamp"})");
    const auto& image = Get<Graphic>("Go");
    CanvasGroup& group = *canvas->AddComponent<CanvasGroup>();

    // Switching off the group disables the button below it: the click is ignored and the disabled
    // colour shows.
    group.SetInteractable(false);
    Click("Go");
    EXPECT_EQ(image.Tint(), Color::Blue);
    EXPECT_TRUE(Named("Lamp").ActiveSelf());

    group.SetInteractable(true);
    // Press and release are sent apart to see the pressed colour in between. After the release the
    // pointer is still over the button, so it turns to the highlighted colour.
    PressMouse(CenterOf("Go"));
    EXPECT_EQ(image.Tint(), Color::Red);
    ReleaseMouse();
    EXPECT_EQ(image.Tint(), Color::Green);
    EXPECT_FALSE(Named("Lamp").ActiveSelf());
}

TEST_F(UIControls, AGroupKeepsOneToggleOn)
{
    // A carries the group and joins it through "."; B joins the same one by name.
    Show(Control("A", 0, 0, R"("ToggleGroup": {}, "Toggle": {"group": ".", "isOn": true})") +
         Control("B", 100, 0, R"("Toggle": {"group": "@A"})"));
    std::vector<std::string> heard;
    for (const char* name : {"A", "B"})
        Get<Toggle>(name).onValueChanged.Add(this,
                                             [&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });

    Click("B");
    // The second click would switch off the only toggle that is on, which the group refuses;
    // setting it on again changes nothing. Neither may raise an event.
    Click("B");
    Get<Toggle>("B").SetIsOn(true);
    // The toggle that goes off reports before the one that comes on. The exchange empties the list
    // for the second half.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A false", "B true"));

    Get<Toggle>("A").SetIsOnWithoutNotify(true);
    // B had to go off when A came on, and that too happened silently: only the "A false" of
    // SetAllOff is heard afterwards.
    EXPECT_FALSE(Get<Toggle>("B").IsOn());
    Get<ToggleGroup>("A").SetAllOff();
    EXPECT_THAT(heard, ElementsAre("A false"));
}

TEST_F(UIControls, ASliderFollowsPointerAndKeysInWholeSteps)
{
    Show(R"({"name": "Slider", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [200, 20]}, "Image": {},
                 "Slider": {"maxValue": 10, "wholeNumbers": true, "handle": "Handle", "fill": "Fill"}},
             "children": [{"name": "Fill", "components": {"RectTransform": {"anchor": "Fill"}}},
                          {"name": "Handle", "components": {"RectTransform": {"size": [60, 20]}}}]})");
    auto& slider = Get<Slider>("Slider");
    std::vector<float> heard;
    slider.onValueChanged.Add(this, [&](float value) { heard.push_back(value); });

    // 63 of 200 is 3.15 on a scale to 10, rounded to 3. The fill ends at 60 and the handle, 60
    // wide, is centred there, so it starts at 30.
    Click({63, 10});
    EXPECT_EQ(PlaceOf("Fill"), "0 0 60 20");
    EXPECT_EQ(PlaceOf("Handle"), "30 0 60 20");

    // Taken hold of off its middle, the handle does not jump.
    PressMouse({85, 10});
    // The handle was gripped 25 to the right of its middle, so the pointer at 125 means 100, which
    // is value 5. At 900 the value stops at its maximum of 10.
    MoveMouse({125, 10});
    MoveMouse({900, 300});
    ReleaseMouse();
    PressKey(KeyCode::LeftArrow);
    // 9.2 rounds to 9, the value after the arrow key, so no event follows. The next call is cut to
    // the minimum of 0 and is silent by design.
    slider.SetValue(9.2f);
    slider.SetValueWithoutNotify(-4);
    EXPECT_THAT(heard, ElementsAre(3, 5, 10, 9));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UIControls, AListScrollsByWheelBarAndCode)
{
    ScrollView& view = ShowList("Clamped");
    // The view shows 200 of 1000, so the handle takes a fifth of the bar, 40, and rests at the
    // top.
    EXPECT_EQ(PlaceOf("Handle"), "1260 160 20 40");

    MoveMouse({100, 100});
    Input::Push(WheelTurned{{0, -2}});
    RunFrames();
    EXPECT_FLOAT_EQ(Scrolled(), 120);
    // The bar counts from the bottom: 1 - 120 / 800 = 0.85.
    EXPECT_FLOAT_EQ(Get<Scrollbar>("Bar").Value(), 0.85f);

    // The middle of the bar, away from the handle, stands for the middle of the range, 400.
    Click({1270, 100});
    EXPECT_FLOAT_EQ(Scrolled(), 400);

    // A row that has only just been added already counts.
    Instantiate(Named("Row"), Named("Content"));
    // No frame has run since the row was added, so the setter itself must find the new height:
    // 1100 - 200 = 900. The negative position is cut to 0, the bottom.
    view.SetVerticalNormalizedPosition(-0.2f);
    EXPECT_FLOAT_EQ(Scrolled(), 900);
}

TEST_F(UIControls, AFlungListCoastsWithoutClickingAndAnElasticOneSpringsBack)
{
    ShowList("Elastic");
    bool clicked = false;
    Get<Button>("Row").onClick.Add(this, [&] { clicked = true; });

    PressMouse({100, 190});
    MoveMouse({100, 170});
    MoveMouse({100, 70});
    // Pulled down past its top, the list gives way but lags well behind the pointer, which has
    // moved 120.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
    // Holding still before the release lets the speed die away, so that only the spring moves the
    // list afterwards.
    RunSeconds(0.5f);
    ReleaseMouse();
    RunSeconds(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    PressMouse({100, 110});
    // Small quick steps up to the release give the list the speed to coast on.
    for (float y = 120; y <= 190; y += 10)
        MoveMouse({100, y});
    ReleaseMouse();
    const float released = Scrolled();
    RunSeconds(3);
    EXPECT_GT(Scrolled(), released + 100);
    // Exactly zero: the coasting has to come to an end and not just grow slower for ever.
    EXPECT_EQ(Get<ScrollView>("View").Velocity(), Vector2());
    // Both drags began on the first row, and a press that turns into a drag must not click it.
    EXPECT_FALSE(clicked);
}

TEST_F(UIControls, NavigationTakesTheNearestReachableControl)
{
    // Between Start and Far stand three controls that must be passed over: one not interactable,
    // one on a disabled canvas and one under a lid. Aside names its own target for down, which
    // beats Start, almost straight below it.
    Show(Control("Start", 0, 0, R"("Button": {})") + Control("Locked", 100, 0, R"("Button": {"interactable": false})") +
         Control("Hidden", 200, 0, R"("Button": {}, "Canvas": {"enabled": false})") +
         Control("Covered", 300, 0, R"("Button": {})") + Control("Lid", 300, 0, R"("CanvasGroup": {})") +
         Control("Far", 400, 0, R"("Button": {})") + Control("Aside", 90, 200, R"("Button": {"down": "@Far"})"));
    int submits = 0;
    Get<Button>("Far").onClick.Add(this, [&] { ++submits; });
    Get<Button>("Start").Select();

    // Left finds nothing and keeps the selection. Right takes Far although Aside is closer,
    // because Aside lies mostly upward.
    const std::pair<KeyCode, const char*> steps[] = {{KeyCode::LeftArrow, "Start"},
                                                     {KeyCode::RightArrow, "Far"},
                                                     {KeyCode::GamepadUp, "Aside"},
                                                     {KeyCode::DownArrow, "Far"}};
    for (const auto& [key, selection] : steps) {
        PressKey(key);
        EXPECT_EQ(Selection(), selection);
    }
    PressKey(KeyCode::Return);
    PressKey(KeyCode::GamepadA);
    // Modal covers the screen, so Far can no longer be reached and the next Return must not count:
    // two submits, not three.
    Show(R"({"name": "Modal", "components": {"Image": {}}})");
    PressKey(KeyCode::Return);
    EXPECT_EQ(submits, 2);

    // A click on something that is no control clears the selection.
    Click({5, 5});
    EXPECT_EQ(Selection(), "");
}

TEST_F(UIControls, AHeldStickWalksDownAListThatKeepsTheSelectionInView)
{
    ShowList("Clamped");
    Get<Button>("Row").Select();
    // Sent once: the stick counts as held until another event moves it.
    Input::Push(AxisMoved{InputAxis::LeftStickY, -1});
    RunSeconds(0.3f);
    // The first step comes early and the repeats only after a pause, so 0.3 seconds give a single
    // step.
    EXPECT_EQ(EventSystem::Selected()->SiblingIndex(), 1);
    RunSeconds(2);
    // The walk stops at the last row instead of starting over, and the list has followed it to the
    // end, 800.
    EXPECT_EQ(EventSystem::Selected()->SiblingIndex(), 9);
    EXPECT_FLOAT_EQ(Scrolled(), 800);
}

TEST_F(UIControls, ADropdownOpensInFrontAndClosesOnAChoiceACancelOrAClickBesideIt)
{
    // List is an inactive pattern, and opening the dropdown makes "Dropdown List" from it. Later
    // comes after Pick and covers the screen from 40 upwards, so the opened list can be clicked
    // only if it is put in front.
    Show(R"({"name": "Pick", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [200, 40]}, "Image": {},
                "Dropdown": {"options": ["Salt", "Reed", "Rust"], "caption": "Caption", "list": "List"}},
             "children": [{"name": "Caption", "components": {"Label": {}}},
               {"name": "List", "active": false, "components": {
                   "RectTransform": {"anchor": "BottomEdge", "pivot": [0.5, 1], "size": [0, 300]},
                   "Image": {}, "Mask": {}, "ScrollView": {"content": "Items"}},
                "children": [{"name": "Items", "components": {"RectTransform": {"anchor": "TopEdge"},
                                                              "ColumnLayout": {}, "SizeFitter": {"height": true}},
                  "children": [{"components": {"RectTransform": {"size": 30}, "Image": {}, "Toggle": {}},
                                "children": [{"components": {"Label": {}}}]}]}]}]},
            {"name": "Later", "components": {"RectTransform": {"anchor": "Fill", "margin": [0, 0, 0, 40]}, "Image": {}}})");
    auto& dropdown = Get<Dropdown>("Pick");
    std::vector<int> heard;
    dropdown.onValueChanged.Add(this, [&](int index) { heard.push_back(index); });

    Click("Pick");
    // Three items of 30 need 90, not the 300 of the pattern. Below Pick, which stands on the
    // bottom edge, there is no room, so the list opens above it at 40.
    EXPECT_EQ(PlaceOf("Dropdown List"), "0 40 200 90");
    Click("Item2");
    EXPECT_EQ(Get<Label>("Caption").Text(), "Rust");

    // Opens the list at the current choice 2, moves up to 1 and takes it, then opens it again and
    // cancels, which must leave the choice at 1 without an event.
    for (const KeyCode key : {KeyCode::Return, KeyCode::UpArrow, KeyCode::Return, KeyCode::Return, KeyCode::Escape})
        PressKey(key);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Selection(), "Pick");

    Click("Pick");
    Click({900, 500});
    // Closing removes the list object and does not merely hide it.
    EXPECT_FALSE(Named("Pick").Find("Dropdown List"));
    EXPECT_THAT(heard, ElementsAre(2, 1));

    // -1 stands for no choice, which empties the caption.
    dropdown.SetValue(-1);
    EXPECT_EQ(Get<Label>("Caption").Text(), "");
}

} // namespace

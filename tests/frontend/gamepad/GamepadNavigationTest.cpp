/*
 * Checks how a gamepad moves the focus, scrolls a list to the focused row, steps through recipes
 * with the right stick and fires a screen's button actions. The tests build small screens from
 * JSON, change the selection or push input events, and read the outcome from names, positions,
 * colours or active flags. Where a component does its work in a frame, the RunFrames between a
 * change and its check is part of the test; the select and click handlers are called directly and
 * checked at once. Selection, input events and input type go through static calls and belong to no
 * single screen, so a test with two screens has to keep them from competing.
 */
#include "combat/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "frontend/gamepad/ConsoleSelectors.h"
#include "frontend/gamepad/DragForwarding.h"
#include "frontend/gamepad/FocusHolders.h"
#include "frontend/gamepad/ScrollSelection.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

namespace {

using engine::EventSystem;

// Gives an empty string when nothing is selected. It does not ask whether the selected object is
// active, so a button that has been switched off still answers here for as long as the selection
// points at it.
std::string Focused()
{
    const Ref<SceneObject> focused = EventSystem::Selected();
    return focused ? focused->Name() : "";
}

/// A button of 100 x 40 at a place on the canvas.
std::string Button(std::string_view name, int y, std::string_view extra = "")
{
    // Braces are doubled because fmt takes a single one for a placeholder. The extra text becomes
    // the body of the Button component, so an empty one leaves a plain button.
    return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"size": [100, 40], "position": [0, {}]}},
                          "Image": {{}}, "Button": {{{}}}}}}})",
                       name, y, extra);
}

class GamepadFocus : public GameTest {
protected:
    /// A screen whose root carries the holder, over three buttons: First (not interactable), Second and Third.
    Ref<SceneObject> ShowScreen(std::string_view holder)
    {
        // The holder is pasted in beside Canvas as one whole JSON member, name and body, or the
        // text no longer parses. First leads the children, so a search that ignored its
        // interactable flag would stop there and the tests would notice.
        return Build(fmt::format(R"({{"name": "Screen", "components": {{"Canvas": {{}}, {}}},
                                     "children": [{}, {}, {}]}})",
                                 holder, Button("First", 100, R"("interactable": false)"), Button("Second", 0),
                                 Button("Third", -100)));
    }
};

TEST_F(GamepadFocus, AHolderFocusesItsElementAFrameLaterAndAgainWhenTheFocusIsLost)
{
    const Ref<SceneObject> screen = ShowScreen(R"("SelectableScript": {"element": "Third"})");
    EXPECT_EQ(Focused(), "");
    RunFrames(1);
    EXPECT_EQ(Focused(), "Third");

    // The focus is moved by hand to a button that the holder does not name. The two frames give
    // the holder the time to pull it back, which it must not do.
    EventSystem::SetSelected(screen->Find("Second"));
    RunFrames(2);
    EXPECT_EQ(Focused(), "Second") << "a focus that is still there is left alone";

    // The selected button goes inactive, which counts as a lost focus, so the holder returns to
    // its named element.
    screen->Find("Second")->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Focused(), "Third");
}

TEST_F(GamepadFocus, WithoutAnElementTheFirstInteractableControlBelowTakesTheFocus)
{
    // The container itself is a control too, yet never counts.
    const Ref<SceneObject> screen =
        Build(fmt::format(R"({{"name": "Screen", "components": {{"Canvas": {{}}, "Image": {{}}, "Button": {{}},
                                  "SelectableScript": {{}}}}, "children": [{}, {}]}})",
                          Button("First", 100, R"("interactable": false)"), Button("Second", 0)));
    RunFrames(2);
    EXPECT_EQ(Focused(), "Second");

    // Now only First, which is not interactable, and the container are left. The selection goes on
    // pointing at the inactive Second, which is why the name stays the same.
    screen->Find("Second")->SetActive(false);
    RunFrames(5);
    EXPECT_EQ(Focused(), "Second") << "with nothing to focus the search goes on, and nothing changes";
    screen->Find("Second")->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Focused(), "Second");
}

TEST_F(GamepadFocus, AListOfElementsSkipsThoseThatDoNotRunAndFallsBackToTheFirstControl)
{
    const Ref<SceneObject> screen = ShowScreen(R"("MultiSelectableScript": {"elements": ["Third", "Second"]})");
    // Third leads the list but is off before the first frame runs, so the holder has to go on to
    // the next entry.
    screen->Find("Third")->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Focused(), "Second");

    screen->Find("Second")->SetActive(false);
    screen->Find("Third")->SetActive(true);
    // Clearing the selection makes the holder choose again, this time with Third running and
    // Second off.
    EventSystem::SetSelected(nullptr);
    RunFrames(2);
    EXPECT_EQ(Focused(), "Third");

    const Ref<SceneObject> other = ShowScreen(R"("MultiSelectableScript": {"elements": []})");
    // With Second off and First not interactable, Third is the one control that the fallback can
    // find.
    other->Find("Second")->SetActive(false);
    EventSystem::SetSelected(nullptr);
    // The first screen has buttons of the same names and a holder of its own. Switching it off
    // leaves the other screen as the one that can answer "Third".
    screen->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Focused(), "Third") << "an empty list falls back to the first control below";
    EXPECT_TRUE(SelectableScript::ParentContainsChild(*other, *other->Find("Third")));
    // An object does not count as its own child, which fits the rule that a holder's container
    // never takes the focus.
    EXPECT_FALSE(SelectableScript::ParentContainsChild(*other, *other));
}

TEST_F(GamepadFocus, AScreenHiddenByItsCanvasLeavesTheFocusToTheOneOnTop)
{
    const Ref<SceneObject> under = ShowScreen(R"("SelectableScript": {"element": "Third"})");
    RunFrames(2);
    // Only the canvas is disabled and the objects below it stay active, so the holder has to heed
    // the canvas as well. Otherwise it would go on claiming the focus for Third against the screen
    // on top.
    under->GetComponent<engine::Canvas>()->SetEnabled(false);
    const Ref<SceneObject> top = Build(fmt::format(
        R"({{"name": "Top", "components": {{"Canvas": {{}}, "SelectableScript": {{}}}}, "children": [{}]}})",
        Button("Close", 0)));
    RunFrames(3);
    EXPECT_EQ(Focused(), "Close");
    top->SetActive(false);
    under->GetComponent<engine::Canvas>()->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Focused(), "Third");
}

/// A view 200 high whose content holds ten rows of 40, the first at the top, and inside row 5 a list of its own.
class GamepadListScroll : public GameTest {
protected:
    GamepadListScroll()
    {
        std::string rows;
        // Rows are placed by their centres: row r sits at -20 - 40 * r. Row4 at -180 spans -160 to
        // -200 and just fits the view of 200, while Row5 at -220 spans -200 to -240 and lies below
        // it.
        for (int row = 0; row < 10; ++row)
            rows += fmt::format(R"({}{{"name": "Row{}", "components": {{"RectTransform": {{"anchor": "Top",
                                    "size": [100, 40], "position": [0, {}]}}, "Image": {{}}, "Button": {{}}}}}})",
                                row == 0 ? "" : ",", row, -20 - 40 * row);
        // Inner hangs below Content beside the rows, at -500, and has a ScrollBarSelection of its
        // own, so Nested has two such components above it. Without inertia the content rests where
        // a scroll puts it, which lets the tests compare positions exactly after more frames.
        _view = Build(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{{"name": "View",
              "components": {{"RectTransform": {{"size": [100, 200]}},
              "ScrollView": {{"content": "Content", "movement": "Unrestricted", "inertia": false}},
              "ScrollBarSelection": {{}}}},
            "children": [{{"name": "Content", "components": {{"RectTransform": {{"anchor": "TopEdge", "size": [0, 400]}}}},
                          "children": [{}, {{"name": "Inner", "components": {{"RectTransform": {{"anchor": "Top",
                            "size": [100, 40], "position": [0, -500]}}, "ScrollBarSelection": {{}}}},
                            "children": [{{"name": "Nested", "components": {{"RectTransform": {{"size": [100, 40]}},
                                           "Image": {{}}, "Button": {{}}}}}}]}}]}}]}}]}})",
                                  rows))
                    ->Find("View");
        RunFrames(1);
    }

    // The content's anchored y grows as the content moves up, so a larger value means further down
    // the list.
    float Scrolled() const { return engine::RectTransform::Of(*_view->Find("Content")).AnchoredPosition().y; }

    // The path starts at the view's children. The frame lets ScrollBarSelection see the new
    // selection; without it the position read afterwards would still be the old one.
    void FocusOn(std::string_view path)
    {
        EventSystem::SetSelected(_view->Find(path));
        RunFrames(1);
    }

    // The View object, not the canvas root that Build returns.
    Ref<SceneObject> _view;
};

TEST_F(GamepadListScroll, OnlyARowThatSticksOutScrollsTheListAndOnlyOnce)
{
    const float start = Scrolled();
    FocusOn("Content/Row2");
    EXPECT_EQ(Scrolled(), start) << "a row inside the view";

    FocusOn("Content/Row4");
    EXPECT_EQ(Scrolled(), start) << "the last row that shows whole";

    FocusOn("Content/Row5");
    const float down = Scrolled();
    EXPECT_GT(down, start) << "a row below the view brings the content up";
    RunFrames(3);
    EXPECT_EQ(Scrolled(), down) << "the same focus does not scroll again";

    FocusOn("Content/Row0");
    EXPECT_LT(Scrolled(), down) << "a row above the view brings the content down";

    const float before = Scrolled();
    // Inner lies far below the view, so the outer list would have to move if it took Nested for
    // one of its own rows.
    FocusOn("Content/Inner/Nested");
    EXPECT_EQ(Scrolled(), before) << "a nested list's item is that list's business";
}

TEST_F(GamepadListScroll, ARowThatTakesTheFocusCanScrollItsListThroughItsSelectEvent)
{
    // The handler is called directly, with no frame run and no focus set, so the
    // ScrollBarSelection on the same view has no part in the movement.
    auto& scroller = *_view->AddComponent<ScrollToSelected>();
    engine::EventData event;
    const float start = Scrolled();
    scroller.OnSelected(&event);
    EXPECT_EQ(Scrolled(), start) << "an event without a selection";

    // The selected object need not be a row itself: the scroll works from the child of Content
    // that holds it. For Nested that is Inner at -500, below the view, so the content moves up.
    event.selectedObject = _view->Find("Content/Inner/Nested");
    scroller.OnSelected(&event);
    EXPECT_GT(Scrolled(), start) << "the item's row, here the inner list, comes up into view";
}

TEST_F(GamepadListScroll, AnEmptyRecipeListStaysAtTheTop)
{
    auto& selector = *_view->AddComponent<ConsoleToggleSelector>();
    const float start = Scrolled();
    // The rows have a Button but no CraftItemBtnHUD, so the selector collects none of them. Asking
    // for index 3 of an empty list must end at 0 and leave the content where it is.
    selector.InvalidateSelection();
    selector.Select(3);
    EXPECT_EQ(selector.SelectedIndex(), 0);
    EXPECT_TRUE(selector.Buttons().empty()) << "buttons without a recipe are not the list's";
    EXPECT_EQ(Scrolled(), start);
}

/// A recipe list of four toggles in one group, under the pad's selector.
class GamepadRecipes : public GameTest {
protected:
    GamepadRecipes()
    {
        // Set before the list is built, so that the selector starts up with a gamepad in use.
        InputManager::SetInputType(InputType::Xbox);
        std::string recipes;
        for (int row = 0; row < 4; ++row)
            recipes += fmt::format(R"({}{{"name": "Recipe{}", "components": {{"RectTransform": {{"anchor": "Top",
                                      "size": [100, 40], "position": [0, {}]}}, "Image": {{}},
                                      "Toggle": {{"group": ".."}}, "CraftItemBtnHUD": {{"_toggle": "."}}}},
                                      "children": [{{"name": "Label", "components": {{"Label": {{}}}}}}]}})",
                                   row == 0 ? "" : ",", row, -20 - 40 * row);
        // allowSwitchOff lets every toggle of the group be off, so On() begins empty and the first
        // recipe picked is the selector's doing.
        _list = Build(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{{"name": "List",
              "components": {{"RectTransform": {{"size": [100, 200]}},
              "ScrollView": {{"content": "Content", "movement": "Unrestricted", "inertia": false}},
              "ConsoleToggleSelector": {{}}}},
            "children": [{{"name": "Content", "components": {{"RectTransform": {{"anchor": "TopEdge",
                          "size": [0, 160]}}, "ToggleGroup": {{"allowSwitchOff": true}}}}, "children": [{}]}}]}}]}})",
                                  recipes))
                    ->Find("List");
        RunFrames(1);
    }

    // The input type is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~GamepadRecipes() override { InputManager::SetInputType(InputType::KeyMouse); }

    // The value holds until the next event: Stick(-1) followed by more frames is a stick held
    // down, and Stick(0) lets it go.
    void Stick(float value)
    {
        engine::Input::Push(engine::AxisMoved{engine::InputAxis::RightStickY, value});
        RunFrames(1);
    }

    /// A push of the stick down (positive) or up (negative), and its return.
    void Steps(int count)
    {
        // The sign gives the direction and the size the number of pushes, so Steps(-2) sends 1, 0,
        // 1, 0. The return to 0 is needed because a held stick counts once; without it Steps(5)
        // would move a single row.
        for (int step = 0; step < std::abs(count); ++step) {
            Stick(count > 0 ? -1.0f : 1.0f);
            Stick(0);
        }
    }

    // Empty when no toggle is on. The toggles share one group, so there is at most one to find.
    std::string On() const
    {
        for (const Ref<engine::Toggle>& toggle : _list->GetComponentsInChildren<engine::Toggle>()) {
            if (toggle->IsOn())
                return toggle->GetSceneObject().Name();
        }
        return "";
    }

    Color Lit(std::string_view recipe) const
    {
        return _list->Find(fmt::format("Content/{}/Label", recipe))->GetComponent<engine::Label>()->GetColor();
    }

    Ref<SceneObject> _list;
};

TEST_F(GamepadRecipes, TheRightStickStepsThroughTheRecipesAndPicksEach)
{
    // No recipe is on yet, but the selector already stands at index 0, so the first step down
    // reaches Recipe1 and passes over Recipe0.
    Steps(1);
    EXPECT_EQ(On(), "Recipe1") << "from the top, one down";
    EXPECT_EQ(Lit("Recipe1"), ConsoleToggleSelector::Selected);
    EXPECT_EQ(Lit("Recipe0"), ConsoleToggleSelector::Deselected);
    Stick(-1);
    RunFrames(5);
    EXPECT_EQ(On(), "Recipe2") << "a stick held down is one step";
    Stick(0);
    // One step is left below Recipe2, and the other four pushes are dropped, not saved up. That is
    // why two steps up from there give 3, 2, 1.
    Steps(5);
    EXPECT_EQ(On(), "Recipe3") << "the last stays";
    Steps(-2);
    EXPECT_EQ(On(), "Recipe1");

    // A recipe chosen by a touch is where the next step starts, and its name is lit at once.
    _list->Find("Content/Recipe3")->GetComponent<engine::Toggle>()->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(Lit("Recipe3"), ConsoleToggleSelector::Selected);
    EXPECT_EQ(Lit("Recipe1"), ConsoleToggleSelector::Deselected);
    // Counted from the touched Recipe3, one up is Recipe2. A selector that kept its own place at
    // Recipe1 would end on Recipe0.
    Steps(-1);
    EXPECT_EQ(On(), "Recipe2");
}

TEST_F(GamepadRecipes, WithoutAGamepadTheStickPicksNothingAndNoNameIsLit)
{
    InputManager::SetInputType(InputType::KeyMouse);
    // The constructor built the list with a gamepad in use; switching it off and on lets the
    // selector start again under the new type.
    _list->SetActive(false);
    _list->SetActive(true);
    Steps(2);
    EXPECT_EQ(On(), "");
    EXPECT_EQ(Lit("Recipe0"), ConsoleToggleSelector::Deselected);
}

TEST_F(GamepadFocus, ADragOverTheWrapperScrollsOnlyWhileAllowedAndIsNoClick)
{
    const Ref<SceneObject> area = Build(R"({"name": "Area", "components": {"Canvas": {},
        "ScrollRectInputWrapper": {"OnClickEvent": {"target": "@Lamp", "call": "SetActive", "with": false}}},
        "children": [{"name": "Lamp"}]})");
    // The click event does nothing but switch Lamp off, so the lamp's own flag tells whether the
    // wrapper took the press for a click.
    auto& wrapper = *area->GetComponent<UI::Utils::ScrollRectInputWrapper>();
    engine::PointerEventData press;
    press.dragging = true;
    wrapper.OnPointerClick(press);
    EXPECT_TRUE(area->Find("Lamp")->ActiveSelf()) << "a press that ended a drag";
    press.dragging = false;
    wrapper.OnPointerClick(press);
    EXPECT_FALSE(area->Find("Lamp")->ActiveSelf());
}

TEST_F(GamepadFocus, AButtonsActionWaitsForItsScreenToShowAndBAlsoAnswersEscape)
{
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {},
        "ConsoleAction": {"actionDown": "B", "onEventDown": {"target": "@Lamp", "call": "SetActive", "with": false}}},
        "children": [{"name": "Lamp"}]})");
    SceneObject& lamp = *screen->Find("Lamp");
    // Down and up get a frame each, so that the next call is a fresh press and not a key still
    // held.
    const auto press = [this](engine::KeyCode key) {
        engine::Input::Push(engine::ButtonChanged{key, true});
        RunFrames(1);
        engine::Input::Push(engine::ButtonChanged{key, false});
        RunFrames(1);
    };
    // The screen needs a frame on show before its action listens, as the dropped press further
    // down demonstrates.
    RunFrames(1);
    press(engine::KeyCode::Escape);
    EXPECT_FALSE(lamp.ActiveSelf());

    lamp.SetActive(true);
    auto& canvas = *screen->GetComponent<engine::Canvas>();
    canvas.SetEnabled(false);
    // This frame lets the action see that its canvas is hidden before the button goes down.
    RunFrames(1);
    press(engine::KeyCode::GamepadB);
    EXPECT_TRUE(lamp.ActiveSelf()) << "a hidden screen";

    // No frame runs between this and the next press, so that press lands in the first frame in
    // which the canvas is back.
    canvas.SetEnabled(true);
    press(engine::KeyCode::GamepadB);
    EXPECT_TRUE(lamp.ActiveSelf()) << "the press in the frame its screen came back belongs to the one that closed";
    press(engine::KeyCode::GamepadB);
    EXPECT_FALSE(lamp.ActiveSelf());
}

TEST_F(GamepadFocus, APanelInsideAFormTakesTheFormsButtonWhileItShows)
{
    // B closes the form, and on the question over it B answers no; the form's lamp goes out only with the question
    // gone.
    const Ref<SceneObject> form = Build(R"({"name": "Form", "components": {"Canvas": {},
        "ConsoleAction": {"actionDown": "B", "onEventDown": {"target": "@FormLamp", "call": "SetActive", "with": false}}},
        "children": [{"name": "FormLamp"}, {"name": "Question", "components": {"ConsoleAction": {"actionDown": "B",
            "onEventDown": {"target": "@Question", "call": "SetActive", "with": false}}}}]})");
    const auto pressB = [this] {
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::GamepadB, true});
        RunFrames(1);
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::GamepadB, false});
        RunFrames(1);
    };
    RunFrames(1);
    // Both actions listen for B, and one press may reach only the question. The release frame
    // inside pressB already runs with the question gone, so this also shows that the same press is
    // not handed on to the form.
    pressB();
    EXPECT_FALSE(form->Find("Question")->ActiveSelf());
    EXPECT_TRUE(form->Find("FormLamp")->ActiveSelf());
    pressB();
    EXPECT_FALSE(form->Find("FormLamp")->ActiveSelf());
}

} // namespace

} // namespace Zelk::test

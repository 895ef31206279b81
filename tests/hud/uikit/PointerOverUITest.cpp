/*
 * Checks when a pointer counts as being over the interface. One form of the question takes no
 * argument and is answered from simulated touches, with the answer held for a frame; the other
 * takes a pointer event and looks at the layers of the objects in it. The last test leaves that
 * question aside and raises pointer events on an entry of a ring menu to see which selection
 * remains.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/uikit/UIHelper.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using UI::Utils::UIHelper;

class PointerOverUI : public GameTest {
protected:
    /// A panel over the left half of the screen.
    Ref<SceneObject> ShowPanel(bool withModule)
    {
        // The panel is 640 wide from the left edge, so a touch at x = 300 hits it and one at x =
        // 900 misses.
        const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
            {"name": "Panel", "components": {"RectTransform": {"anchor": "LeftEdge", "size": [640, 0]}, "Image": {}}}]})");
        if (withModule)
            Build(R"({"name": "Input", "components": {"StandaloneInputModuleEx": {}}})");
        return screen->Find("Panel");
    }

    void Touch(engine::FingerAction action, Vector2 position)
    {
        // The finger keeps one id through a test, so a Move continues the Down before it. Frames
        // must run afterwards for the pushed event to be handled before the test asks.
        engine::Input::Push(engine::FingerChanged{7, action, position});
        RunFrames();
    }
};

TEST_F(PointerOverUI, ATouchOnAPanelIsOverTheUIAndTheAnswerHoldsForTheFrame)
{
    const Ref<SceneObject> panel = ShowPanel(true);
    Touch(engine::FingerAction::Down, {900, 300});
    EXPECT_FALSE(UIHelper::IsPointerOverUI()) << "on the world";
    Touch(engine::FingerAction::Move, {300, 300});
    EXPECT_TRUE(UIHelper::IsPointerOverUI());

    // Hiding the panel without running a frame separates the held answer from a new one: it stays
    // true until RunFrames starts another frame.
    panel->SetActive(false);
    EXPECT_TRUE(UIHelper::IsPointerOverUI()) << "the same frame gets the same answer";
    RunFrames();
    EXPECT_FALSE(UIHelper::IsPointerOverUI());
}

TEST_F(PointerOverUI, WithoutTheGamesInputModuleNothingIsOverTheUI)
{
    ShowPanel(false);
    // This is the position that hits the panel when the module exists, so only the absence of the
    // module explains the false answer.
    Touch(engine::FingerAction::Down, {300, 300});
    EXPECT_FALSE(UIHelper::IsPointerOverUI());
}

TEST_F(PointerOverUI, AnEventIsOverTheUIWhenAnyOfItsObjectsLiesOnTheUILayer)
{
    const Ref<SceneObject> world = Build(R"({"name": "Crate", "layer": "Default"})");
    const Ref<SceneObject> panel = Build(R"({"name": "Panel", "layer": "UI"})");
    engine::PointerEventData finger;
    // An event that has no objects yet and a null event are both accepted and count as not over
    // the UI.
    EXPECT_FALSE(UIHelper::IsPointerOverUI(&finger));
    EXPECT_FALSE(UIHelper::IsPointerOverUI(nullptr));
    finger.pointerPress = world;
    EXPECT_FALSE(UIHelper::IsPointerOverUI(&finger));
    finger.pointerEnter = panel;
    EXPECT_TRUE(UIHelper::IsPointerOverUI(&finger)) << "a pressed world object does not hide the entered panel";
}

TEST_F(PointerOverUI, AFingerSlidingOverTheRingSelectsTheEntryUnderItAndKeepsTheOneItLeft)
{
    const Ref<SceneObject> menu = Build(R"({"name": "Ring", "children": [
        {"name": "Talk", "components": {"EventTrigger": {}, "UMenuBtnHUD": {"menuType": "Dialog"}}}]})");
    auto& ring = *menu->AddComponent<ContextMenuHUD>();
    RunFrames();
    const engine::EventTrigger& entry = *menu->Find("Talk")->GetComponent<engine::EventTrigger>();
    // Every call starts with a fresh event, so the pointerPress it returns can only have been set
    // by a handler of the entry.
    const auto raise = [&entry](engine::EventKind kind) {
        engine::PointerEventData finger;
        entry.Raise(kind, finger);
        return finger.pointerPress;
    };

    EXPECT_EQ(raise(engine::EventKind::PointerEnter).Get(), menu->Find("Talk").Get()) << "the finger presses it";
    EXPECT_EQ(ring.selected, ContextMenuHUD::MenuType::Dialog);
    raise(engine::EventKind::PointerExit);
    EXPECT_EQ(ring.selected, ContextMenuHUD::MenuType::None) << "passed over without lifting";

    // The order of Up and Exit decides the outcome: Exit alone clears the selection, while an Up
    // before it makes the selection stay.
    raise(engine::EventKind::PointerEnter);
    raise(engine::EventKind::PointerUp);
    raise(engine::EventKind::PointerExit);
    EXPECT_EQ(ring.selected, ContextMenuHUD::MenuType::Dialog) << "lifted on it";
}

} // namespace

} // namespace Zelk::test

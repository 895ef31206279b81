/*
 * Drives ContextMenuHUD with simulated mouse input and checks which entry it reports, when it
 * opens and which taps it leaves to the world below. Show prepares the menu without opening it; a
 * tap then acts on the preselected entry or opens the menu, while a long press opens it and the
 * release decides. Choices arrive through a callback into `choices`, and taps that the menu lets
 * through are counted by `world`. Some later tests point `menu` at the game's HUD or at the UI
 * template, and the same input helpers then work on that menu.
 */
#include "hud/overlays/ContextMenuHUD.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/GesturesHelper.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/entities/EntityComponent.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using MenuType = ContextMenuHUD::MenuType;
using UI::Utils::GesturesHelper;

class ContextMenuHUDTest : public GameTest {
protected:
    /// Hears the taps that the menu lets through, as the player's control does below it.
    struct World : engine::Object {
        bool OnTap(engine::Gesture& gesture)
        {
            // A listener can be called for other states of a gesture too; counting just the ended
            // one makes a tap count once.
            if (gesture.State() == engine::GestureState::Ended)
                ++taps;
            return true;
        }
        int taps = 0;
    };

    ContextMenuHUDTest()
    {
        // The world listens before any menu is armed, so its count can tell a tap that the menu
        // consumed from one that it passed on.
        GesturesHelper::AddTapListener({&world, &World::OnTap}, false);
        menuObject = Build(
            R"({"name": "Menu", "components": {"Canvas": {}, "ContextMenuHUD": {"elements": "Elements", "_menuCanvas": "."}},
            "children": [{"name": "Elements", "children": [
                {"name": "Use", "components": {"UMenuBtnHUD": {"menuType": "Use"}}},
                {"name": "Dialog", "components": {"UMenuBtnHUD": {"menuType": "Dialog"}}},
                {"name": "Info", "components": {"UMenuBtnHUD": {"menuType": "Info"}}},
                {"name": "Close", "components": {"UMenuBtnHUD": {"menuType": "Close"}}},
                {"name": "Steal", "components": {"UMenuBtnHUD": {"menuType": "Steal"}}}]}]})");
        menu = menuObject->GetComponent<ContextMenuHUD>();
        // The object starts inactive, so the tests prove that an armed menu hears presses before
        // it is visible.
        menuObject->SetActive(false);
    }

    void Arm(MenuType mask, MenuType select, bool showOnClick)
    {
        // The callback appends, so the size of `choices` tells how often the menu answered and not
        // just with what. The position is the point where Press puts the pointer.
        menu->Show(Vector3{640, 360, 0}, {this, [this](MenuType choice) { choices.push_back(choice); }}, mask, select,
                   showOnClick);
    }

    void Press()
    {
        // The pointer moves before the button goes down, so that the press lands on the point
        // where Arm put the menu. The frames afterwards let the pushed events be handled.
        engine::Input::Push(engine::MouseMoved{{640, 360}});
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::MouseLeft, true});
        RunFrames(2);
    }

    void Release()
    {
        // No move is pushed, so the release happens wherever the pointer was last. The sliding
        // test relies on this to let go over an entry.
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::MouseLeft, false});
        RunFrames(2);
    }

    void Tap()
    {
        Press();
        Release();
    }

    void LongPress()
    {
        Press();
        // The button stays down when this returns, because the menu opens while it is held. A test
        // that needs the outcome of the gesture calls Release itself.
        RunSeconds(0.8f);
    }

    /// The entries that the menu would show, in order.
    std::string Entries() const
    {
        std::string shown;
        // ActiveSelf asks about the entry's own switch, which the mask sets. The entries can thus
        // be read while the menu object above them is still inactive.
        for (const Ref<SceneObject>& entry : menuObject->Find("Elements")->Children())
            if (entry->ActiveSelf())
                shown += (shown.empty() ? "" : " ") + entry->Name();
        return shown;
    }

    World world;
    Ref<SceneObject> menuObject;
    Ref<ContextMenuHUD> menu;
    std::vector<MenuType> choices;
};

TEST_F(ContextMenuHUDTest, ATapActsAtOnceWithThePreselectedEntry)
{
    Arm(MenuType::Use | MenuType::Info, MenuType::Use, false);
    Tap();
    EXPECT_EQ(choices, std::vector{MenuType::Use});
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(world.taps, 0) << "the menu took the tap";

    Tap();
    EXPECT_EQ(choices.size(), 1u) << "a disarmed menu lets taps through";
    EXPECT_EQ(world.taps, 1);
}

TEST_F(ContextMenuHUDTest, AStubLetsATapThroughAndALongPressOpensTheMenu)
{
    // A dead body in battle.
    Arm(MenuType::Use | MenuType::Info, MenuType::Stub, false);
    // With Stub preselected a tap has nothing to act on. It goes to the world and leaves the menu
    // armed, so the long press that follows still opens it.
    Tap();
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(world.taps, 1);

    LongPress();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(menuObject->ActiveSelf());
    EXPECT_EQ(Entries(), "Use Info");
    EXPECT_EQ(menu->selected, MenuType::None) << "the finger chooses now";
    // Nothing is selected, so this release closes the menu without calling the callback. A menu
    // that was opened by a tap behaves differently: there a tap beside the entries does report
    // None.
    Release();
    EXPECT_TRUE(choices.empty()) << "released on no entry";
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(ContextMenuHUDTest, WithAnAutomaticSelectionThePreselectionComesBackAfterEachTap)
{
    const Ref<SceneObject> player = Build(R"({"name": "Player"})");
    const Ref<PlayerControl> control = player->AddComponent<PlayerControl>();
    Game::World()->SetPlayer(control);
    // While an automatic selection is set, the preselected entry is armed again after each tap,
    // which is why two taps below give Use twice without a second call of Arm.
    control->autoSelection =
        Build(R"({"name": "Crate", "components": {"EntityComponent": {}}})")->GetComponent<EntityComponent>();
    Arm(MenuType::Use | MenuType::Info, MenuType::Use, false);
    Tap();
    Tap();
    EXPECT_EQ(choices, (std::vector{MenuType::Use, MenuType::Use}));

    // The menu is still armed from the tap before, so the third tap reports Use once more and
    // brings the choices to 3. Nothing arms it again after that, and the fourth tap reaches the
    // world.
    control->autoSelection = nullptr;
    Tap();
    Tap();
    EXPECT_EQ(choices.size(), 3u) << "without it the menu is disarmed";
    EXPECT_EQ(world.taps, 1);
}

TEST_F(ContextMenuHUDTest, TheMaskDecidesTheEntries)
{
    Arm(MenuType::Use | MenuType::Info | MenuType::Close, MenuType::Use, false);
    EXPECT_EQ(Entries(), "Use Info Close");
    // Arming again replaces the mask and does not add to it: Use and Close from the first call are
    // gone.
    Arm(MenuType::Dialog | MenuType::Info | MenuType::Steal, MenuType::Dialog, true);
    EXPECT_EQ(Entries(), "Dialog Info Steal");
}

TEST_F(ContextMenuHUDTest, AMenuOpenedByATapAnswersNoneToATapBesideItsEntries)
{
    Arm(MenuType::Dialog | MenuType::Info, MenuType::Dialog, true);
    Tap();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(choices.empty());
    // Cancel is called both before and after an entry is chosen, and neither call may close the
    // open menu or drop its selection.
    menu->Cancel();
    menu->Choose(MenuType::Info, nullptr);
    menu->Cancel();
    EXPECT_EQ(menu->selected, MenuType::Info) << "cancelling leaves an open menu alone";
    // Choosing None takes Info back, so the next tap counts as one beside the entries. It reports
    // None, closes the menu and does not reach the world.
    menu->Choose(MenuType::None, nullptr);
    Tap();
    EXPECT_EQ(choices, std::vector{MenuType::None});
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(world.taps, 0);
}

TEST_F(ContextMenuHUDTest, ADestroyedMenuHearsNoMoreTaps)
{
    // The count is taken before Arm, because arming is what adds this menu's listener.
    const std::size_t listeners = GesturesHelper::ListenerCount();
    Arm(MenuType::Use | MenuType::Info, MenuType::Use, false);
    EXPECT_EQ(GesturesHelper::ListenerCount(), listeners + 1);
    engine::DestroyImmediate(menuObject);
    EXPECT_EQ(GesturesHelper::ListenerCount(), listeners);
    Tap();
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(world.taps, 1);
}

TEST_F(ContextMenuHUDTest, TheMenuOfANewHUDOpensOnALongPressAsTheFirstDid)
{
    // The HUD's menu listens from the HUD's first frame, while it is still inactive, and a HUD that goes (with its
    // game, or for another input device chosen in the settings) takes it along without its ever having opened.
    RunFrames(1);
    // Counted after a frame, when the first HUD's menu already listens. Loading a HUD brings a new
    // listener, so an equal count afterwards means that the old one was removed.
    const std::size_t listeners = GesturesHelper::ListenerCount();
    Game::World()->LoadHUD();
    RunFrames(1);
    EXPECT_EQ(GesturesHelper::ListenerCount(), listeners) << "the old menu's listener has gone";

    menu = Game::WorldHUD()->ContextMenu();
    ASSERT_TRUE(menu);
    Arm(MenuType::Dialog | MenuType::Info | MenuType::Steal, MenuType::Dialog, false);
    LongPress();
    EXPECT_TRUE(menu->IsShown());
}

TEST_F(ContextMenuHUDTest, AMenuOpenedBesideTheEdgeOfTheViewKeepsItsEntriesOnTheScreen)
{
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {}, "CanvasScaler": {}},
        "children": [{"name": "Menu", "template": "UI/HUD/ContextMenu"}]})");
    ASSERT_TRUE(screen);
    menu = screen->Find("Menu")->GetComponent<ContextMenuHUD>();
    const MenuType all = MenuType::TeamMateTactic_Aggressive | MenuType::TeamMateTactic_Avoiding |
                         MenuType::TeamMateTactic_Defence | MenuType::TeamMateTactic_CapturePoint |
                         MenuType::TeamMateTactic_BestTarget;
    // Two opposite corners, each 10 units from its nearest edges of the 1280 by 720 view. Entries
    // laid out around such a point would stick out unless the menu shifts them back, and between
    // them the corners test all four edges.
    for (const Vector2& corner : {Vector2{10, 710}, Vector2{1270, 10}}) {
        menu->Show(Vector3{corner, 0}, {}, all, MenuType::TeamMateTactic_BestTarget, false);
        // Opens the menu without a gesture; the frames that follow give the layout time to settle
        // before the rectangle is read.
        menu->ShowForce();
        RunFrames(3);
        const engine::Rect entries = engine::RectTransform::Of(*screen->FindDescendant("Elements")).ScreenRect();
        EXPECT_GE(entries.x, 0) << corner.x;
        EXPECT_GE(entries.y, 0) << corner.x;
        EXPECT_LE(entries.XMax(), 1280) << corner.x;
        EXPECT_LE(entries.YMax(), 720) << corner.x;
        menu->Hide();
    }
}

TEST_F(ContextMenuHUDTest, AFingerThatSlidesOntoAnEntryOfTheCampMenuChoosesIt)
{
    // The menu as the game lays it out, whose entries must hear the finger for themselves.
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {}, "CanvasScaler": {}},
        "children": [{"name": "Menu", "template": "UI/HUD/ContextMenu"}]})");
    ASSERT_TRUE(screen);
    menu = screen->Find("Menu")->GetComponent<ContextMenuHUD>();
    Arm(MenuType::Dialog | MenuType::Info | MenuType::Steal, MenuType::Dialog, false);
    LongPress();
    ASSERT_TRUE(menu->IsShown());

    const Vector2 steal = engine::RectTransform::Of(*screen->FindDescendant("Steal")).ScreenRect().Center();
    // The pointer travels in five steps with a frame after each, so the entries get to see it
    // move. The cast keeps the division in floats: step 1 gives 0.2, where integers would give 0
    // until the last step. Step 5 gives 1 and lands on the centre of the entry.
    for (int step = 1; step <= 5; ++step) {
        engine::Input::Push(engine::MouseMoved{engine::Lerp(Vector2{640, 360}, steal, static_cast<float>(step) / 5)});
        RunFrames(1);
    }
    EXPECT_EQ(menu->selected, MenuType::Steal);
    Release();
    EXPECT_EQ(choices, std::vector{MenuType::Steal});
    EXPECT_FALSE(menu->IsShown());
}

} // namespace

} // namespace Zelk::test

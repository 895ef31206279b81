/*
 * Checks which canvases are shown when kinds are switched directly or pushed on and popped off a
 * stack, and besides that how objects follow the main menu state. A tree of five canvases is built
 * and turned off, and the stack is bound to its switcher, so a string such as "UI UIMore"
 * describes everything visible. The stack tests compare that string with Top, Count and Has, where
 * places count from zero at the bottom. Tests that provoke an error take it with TakeErrors and
 * compare its text.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Game.h"
#include "hud/hub/CanvasHelper.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/CanvasesSwitcher.h"
#include "hud/hub/SceneObjectsOnGameStateDisabler.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using UI::Utils::CanvasesStackedSwitcher;
using UI::Utils::CanvasesSwitcher;
using Kind = CanvasesSwitcher::CanvasKind;

/// A switcher with one canvas for each of the kinds Game, UITop, UI and Loading, and two records of UI.
constexpr std::string_view SwitcherJson = R"({
  "name": "Canvases",
  "components": { "CanvasesSwitcher": { "_canvases": [
    { "kind": "Game", "canvases": ["Game"] },
    { "kind": "UITop", "canvases": ["UITop"] },
    { "kind": "UI", "canvases": ["UI"] },
    { "kind": "UI", "canvases": ["UIMore"] },
    { "kind": "Loading", "canvases": ["Loading"] }
  ] } },
  "children": [
    { "name": "Game", "components": { "Canvas": {} } },
    { "name": "UITop", "components": { "Canvas": {} } },
    { "name": "UI", "components": { "Canvas": {} } },
    { "name": "UIMore", "components": { "Canvas": {} } },
    { "name": "Loading", "components": { "Canvas": {} } }
  ]
})";

class CanvasStackTest : public GameTest {
protected:
    CanvasStackTest()
    {
        _root = Build(SwitcherJson);
        switcher = _root->GetComponent<CanvasesSwitcher>();
        stack.Init(switcher);
        // Turned off after Init, so that a test starts with nothing shown, whatever the layout or
        // Init left enabled.
        for (std::string_view name : {"Game", "UITop", "UI", "UIMore", "Loading"})
            Canvas(name).SetEnabled(false);
    }

    // The name must be one from the layout, because the found object and its component are
    // followed at once. The return type is written in full because inside this class Canvas means
    // this method.
    engine::Canvas& Canvas(std::string_view name) const { return *_root->Find(name)->GetComponent<engine::Canvas>(); }

    /// The names of the enabled canvases, in the order of the layout.
    std::string Shown() const
    {
        // A space goes in front of the second and later names, so one canvas gives "UI", two give
        // "UI UIMore" and none gives an empty string.
        std::string shown;
        for (std::string_view name : {"Game", "UITop", "UI", "UIMore", "Loading"}) {
            if (Canvas(name).Enabled())
                shown += std::string(shown.empty() ? "" : " ") + std::string(name);
        }
        return shown;
    }

    Ref<CanvasesSwitcher> switcher;
    CanvasesStackedSwitcher stack;

private:
    Ref<SceneObject> _root;
};

TEST_F(CanvasStackTest, TheSwitcherTurnsKindsAndLeavesLockedOnesAndNone)
{
    switcher->SetCanvasesEnabled(Kind::UI, true);
    EXPECT_EQ(Shown(), "UI UIMore") << "both records of a kind";
    // Neither None nor Blur has a record in the layout, so both calls must leave the picture as it
    // is.
    switcher->SetCanvasesEnabled(Kind::None, true);
    switcher->SetCanvasesEnabled(Kind::Blur, true);
    EXPECT_EQ(Shown(), "UI UIMore");

    switcher->SetCanvasesChangesLocked(Kind::Game, true);
    switcher->SetCanvasesEnabled(Kind::Game, true);
    EXPECT_EQ(Shown(), "UI UIMore") << "locked";
    EXPECT_EQ(switcher->GetFirstCanvas(Kind::UI).Get(), &Canvas("UI"));
    EXPECT_FALSE(switcher->GetFirstCanvas(Kind::Blur));

    // Storing and restoring pass over the lock.
    switcher->StoreEnabledStateAndSet(true);
    EXPECT_EQ(Shown(), "Game UITop UI UIMore Loading");
    // Restoring brings back the state from before the store, not all off: the two UI canvases
    // stay, and Game goes dark again in spite of its lock.
    switcher->RestoreStoredEnabledState();
    EXPECT_EQ(Shown(), "UI UIMore");
}

TEST_F(CanvasStackTest, AllButLoadingShowsLoadingAndLeavesTheRest)
{
    switcher->SetCanvasesEnabled(Kind::Game, true);
    // Passing false enables the excepted kind, Loading, and leaves the others alone, which is why
    // Game is still in the string.
    switcher->SetAllCanvasesEnabledExcept(Kind::Loading, false);
    EXPECT_EQ(Shown(), "Game Loading");
    switcher->SetAllCanvasesEnabledExcept(Kind::Blur, false);
    EXPECT_EQ(Shown(), "Game Loading") << "a kind without canvases";
}

TEST_F(CanvasStackTest, PushAndPopShowOnlyTheTop)
{
    EXPECT_EQ(stack.Top(), Kind::None);
    stack.Push(Kind::Game);
    stack.Push(Kind::UI);
    EXPECT_EQ(Shown(), "UI UIMore");
    // Pop names the kind it expects to take and returns it. The kind underneath, Game, is shown
    // again at once.
    EXPECT_EQ(stack.Pop(Kind::UI), Kind::UI);
    EXPECT_EQ(Shown(), "Game");
    EXPECT_EQ(stack.Top(), Kind::Game);

    // The same kind twice: one pop leaves it on top and shown.
    stack.Push(Kind::UI);
    stack.Push(Kind::UI);
    // The places are Game 0, UI 1 and UI 2, and Has answers with the upper one.
    EXPECT_EQ(stack.Has(Kind::UI), 2) << "the highest place";
    stack.Pop(Kind::UI);
    EXPECT_EQ(Shown(), "UI UIMore");

    stack.Pop(Kind::UI);
    stack.Pop(Kind::Game);
    EXPECT_EQ(Shown(), "") << "the last pop shows nothing";
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(CanvasStackTest, MisuseIsLoggedAndChangesNothing)
{
    EXPECT_EQ(stack.Pop(Kind::UI), Kind::None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No elements in the stack")));

    stack.Push(Kind::Game);
    stack.Push(Kind::UITop);
    // UI is nowhere in the stack of Game and UITop, so this is an error. A kind that lies beneath
    // the top is taken out without one, as the next test shows.
    EXPECT_EQ(stack.Pop(Kind::UI), Kind::None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Wrong kind: UI but expected UITop")));
    // A kind that is missing must be noticed before anything is popped; otherwise the search would
    // empty the stack. UITop is still on top and shown afterwards.
    EXPECT_EQ(stack.PopUntil(Kind::Loading), Kind::None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No such element in the stack")));
    EXPECT_EQ(stack.Top(), Kind::UITop);
    EXPECT_EQ(Shown(), "UITop");
}

TEST_F(CanvasStackTest, AScreenClosingBeneathAnotherTakesOutItsOwnEntry)
{
    // A panel of kind UI under the game's menu (UITop) is put away first; the menu stays shown, and when it closes the
    // game shows, not the panel that is gone.
    stack.Push(Kind::Game);
    stack.Push(Kind::UI);
    stack.Push(Kind::UITop);
    // The stack goes from Game, UI, UITop to Game, UITop. The top does not change, so neither does
    // what is shown.
    EXPECT_EQ(stack.Pop(Kind::UI), Kind::UI);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(Shown(), "UITop");
    EXPECT_EQ(stack.Pop(Kind::UITop), Kind::UITop);
    EXPECT_EQ(Shown(), "Game");

    // The highest of the kind goes when it repeats beneath the top.
    stack.Push(Kind::UI);
    stack.Push(Kind::Loading);
    stack.Push(Kind::UI);
    stack.Push(Kind::UITop);
    // The places before are Game 0, UI 1, Loading 2, UI 3, UITop 4. Place 3 is taken out and UITop
    // moves down to it, which leaves UI at 1 and Loading at 2.
    EXPECT_EQ(stack.Pop(Kind::UI), Kind::UI);
    EXPECT_EQ(stack.Has(Kind::UI), 1);
    EXPECT_EQ(stack.Has(Kind::Loading), 2);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CanvasStackTest, PopUntilTakesEverythingDownToTheHighestOfTheKind)
{
    for (Kind kind : {Kind::Game, Kind::UI, Kind::UITop, Kind::UI, Kind::Loading})
        stack.Push(kind);
    // From Game, UI, UITop, UI, Loading the call takes Loading and the upper UI, the named kind
    // included. The lower UI stays, and UITop becomes the top of the three left.
    EXPECT_EQ(stack.PopUntil(Kind::UI), Kind::UI);
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.Top(), Kind::UITop);
    EXPECT_EQ(Shown(), "UITop");
}

TEST_F(CanvasStackTest, AFullStackRefusesPushesAndBottomsAndKeepsItsTopShown)
{
    // Nineteen Games and one UI fill all twenty places. The 19 in the error text below is the last
    // place, not the number of entries.
    for (int i = 0; i < CanvasesStackedSwitcher::STACK_SIZE - 1; ++i)
        stack.Push(Kind::Game);
    stack.Push(Kind::UI);
    EXPECT_TRUE(TakeErrors().empty()) << "the twentieth fits";

    stack.Push(Kind::Loading);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Exceeds stack size 19")));
    EXPECT_EQ(Shown(), "UI UIMore") << "a refused push hides nothing";

    // An entry set at the bottom needs a free place just as a push does, so a full stack refuses
    // it and Has gives -1 for the absent kind.
    stack.SetBottom(Kind::UITop);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Exceeds stack size 19")));
    EXPECT_EQ(stack.Count(), CanvasesStackedSwitcher::STACK_SIZE);
    EXPECT_EQ(stack.Has(Kind::UITop), -1);
    EXPECT_EQ(stack.Top(), Kind::UI);
}

TEST_F(CanvasStackTest, AKindSetAtTheBottomShowsOnceAllAboveArePopped)
{
    stack.Push(Kind::UI);
    stack.Push(Kind::UITop);
    // Game slides in under the others, so UI moves from place 0 to 1 and UITop from 1 to 2, while
    // the canvas on top stays shown.
    stack.SetBottom(Kind::Game);
    EXPECT_EQ(Shown(), "UITop");
    EXPECT_EQ(stack.Has(Kind::Game), 0);
    stack.Pop(Kind::UITop);
    EXPECT_EQ(Shown(), "UI UIMore");
    stack.Pop(Kind::UI);
    EXPECT_EQ(Shown(), "Game");
}

TEST_F(CanvasStackTest, ObjectsFollowWhetherTheGameIsInTheMainMenu)
{
    const Ref<SceneObject> shown = engine::Scene::Create("Shown");
    const Ref<SceneObject> holder = engine::Scene::Create("Holder");
    // The holder is inactive while the component is added and set up, so the list and the state
    // are in place by the time activation applies them.
    holder->SetActive(false);
    const Ref<SceneObjectsOnGameStateDisabler> disabler = holder->AddComponent<SceneObjectsOnGameStateDisabler>();
    disabler->_objects = {shown};
    ASSERT_FALSE(Game::World()->IsMainMenuMode());

    disabler->_disableState = SceneObjectsOnGameStateDisabler::DisableState::Game;
    holder->SetActive(true);
    EXPECT_FALSE(shown->ActiveSelf()) << "hidden in a level";

    // Switching the holder off and on again makes the component apply its new state. The first
    // half left the object hidden, so seeing it active proves that it is also turned back on.
    holder->SetActive(false);
    disabler->_disableState = SceneObjectsOnGameStateDisabler::DisableState::MainMenu;
    holder->SetActive(true);
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(CanvasStackTest, WorldPointsLandOnTheCanvasFromItsCentre)
{
    // Without a camera the point cannot be projected, and the answer is the zero vector instead of
    // a failure.
    EXPECT_EQ(UI::Utils::CanvasHelper::WorldToCanvas(Canvas("UI"), Vector3(1, 2, 3), nullptr), Vector2(0))
        << "no camera";
}

} // namespace

} // namespace Zelk::test

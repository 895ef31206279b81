/*
 * Shows a tutorial hint from a script and follows it until the player puts it away. The script
 * node goes on at once, while the HUD takes a wait state that holds play; pressing the hint's
 * button ends both the hint and its wait state. The tests therefore watch three things side by
 * side: the trail, the hint object in the scene and the HUD's wait state.
 */
#include "combat/input/InputManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "hud/hub/WaitingHUD.h"
#include "hud/overlays/TutorialHintHUD.h"
#include "scenario/ScriptTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class ShowTutorialHintNodeTest : public ScriptTest {
protected:
    ShowTutorialHintNodeTest() : hud(LoadWaitingHUD(*this)) {}
    // The input type is static and outlives the fixture, so it is set back here for whichever test
    // comes next, even after a failed assertion.
    ~ShowTutorialHintNodeTest() override { InputManager::SetInputType(InputType::KeyMouse); }

    /// The hint node, with an actor after it that notes whether it was reached.
    void ShowHint(std::string_view path)
    {
        Play(fmt::format(R"({{"hint": {{"class": "ShowTutorialHintNode", "template": "{}", "child": ["after"]}},
                              "after": {{"class": "ActorNode"}}}})",
                         path),
             nullptr);
    }

    Ref<PlayerHUD> hud;
};

TEST_F(ShowTutorialHintNodeTest, TheHintHoldsPlayUntilItsButtonPutsItAwayAndTheScriptGoesOnAtOnce)
{
    ShowHint("UI/Hints/Move");
    EXPECT_EQ(trail, "after");
    const Ref<SceneObject> hint = engine::Scene::Find("Move");
    ASSERT_TRUE(hint);
    // The trail has already passed the node at this point, so it is the HUD's state, and not the
    // script, that holds the game.
    ASSERT_TRUE(hud->GetWaitState().As<TutorialHintHUD::ShowHintState>());

    hint->FindDescendant("Understood")->GetComponent<engine::Button>()->Press();
    RunFrames(3);
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_FALSE(engine::Scene::Find("Move")) << "the hint is destroyed once it is put away";
}

TEST_F(ShowTutorialHintNodeTest, AGamepadGetsTheTwinAndAStateThatTakesTheHintsPlaceLeavesTheHintUp)
{
    // The type must be set before the hint is shown, since it picks the template: the script asks
    // for "Talk" and the object that appears is "Talk_Console".
    InputManager::SetInputType(InputType::Xbox);
    ShowHint("UI/Hints/Talk");
    const Ref<SceneObject> hint = engine::Scene::Find("Talk_Console");
    ASSERT_TRUE(hint);
    // The splash takes over the HUD's wait state while the hint is still unread. The button must
    // later hide the hint without ending the state that replaced its own.
    hud->ShowLoadingSplash(false, false, false, false);
    RunFrames(1);
    ASSERT_TRUE(hint) << "the player has not read it yet";
    EXPECT_TRUE(hint->ActiveSelf());

    hint->FindDescendant("Understood")->GetComponent<engine::Button>()->Press();
    RunFrames(2);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(hud->HasWaitLoading()) << "putting the hint away ends nothing else";
}

TEST_F(ShowTutorialHintNodeTest, AHintThatIsNotThereStopsTheScriptAndSaysWhichNode)
{
    ShowHint("UI/Hints/Nowhere");
    EXPECT_EQ(trail, "");
    EXPECT_FALSE(hud->HasWaitState());
    // AllOf wants the three pieces in one message. The lower-case "hint" is the node's id in the
    // graph; neither the class name nor the path contains it in that spelling.
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(HasSubstr("ShowTutorialHintNode"), HasSubstr("hint"), HasSubstr("UI/Hints/Nowhere"))));
}

} // namespace

} // namespace Zelk::test

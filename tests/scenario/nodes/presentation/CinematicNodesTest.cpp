/*
 * Nodes for cutscenes, camera and player locking are run against a small HUD and a camera, and the
 * tests watch the HUD's current wait state, the canvas locks and the camera's mode. Starting a
 * scene sets a wait state and locks the game canvases; ending it, or leaving the level, has to
 * undo both and release the camera. The HUD holds one wait state at a time, so a node either
 * replaces the current one or waits for it to go. The tests play that other side by showing a
 * loading splash and clearing it by hand.
 */
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/CanvasesSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"
#include "scenario/ScriptTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;
using testing::Contains;
using testing::HasSubstr;

/// The waiting states' pictures, with a game canvas and a screen canvas that the switcher knows by kind.
constexpr std::string_view CinematicHUDTemplate = R"({
  "components": {"PlayerHUD": {"m_LoadingSplash": "@Splash", "m_LoadingSplashPicture": "@Picture",
    "m_LoadingSplashText": "@Line", "m_LoadingSplashCenterText": "@Farewell", "m_Menu": "@Menu",
    "_canvasesSwitcher": "@Canvases"}},
  "children": [
    {"name": "Menu", "active": false},
    {"name": "Canvases", "components": {"CanvasesSwitcher": {"_canvases": [
      {"kind": "Game", "canvases": ["@GameCanvas"]}, {"kind": "UI", "canvases": ["@ScreenCanvas"]}]}},
     "children": [
      {"name": "GameCanvas", "components": {"Canvas": {}}},
      {"name": "ScreenCanvas", "components": {"Canvas": {}}}
    ]},
    {"name": "Loading", "components": {"Canvas": {}}, "children": [
      {"name": "Splash", "components": {"Image": {"color": "#000000"}}},
      {"name": "Picture", "components": {"Image": {}}},
      {"name": "Line", "components": {"Label": {"text": "Loading"}}},
      {"name": "Farewell", "components": {"Label": {}}}
    ]}
  ]
})";

class CinematicNodesTest : public ScriptTest {
protected:
    // The order matters: the HUD template has to be written before RunFrames, since the HUD is
    // fetched right after it, and the pivot is assigned before the camera's first frame. The same
    // template goes to both paths, so the tests do not depend on which layout is loaded.
    CinematicNodesTest()
    {
        WriteContent("Mobile/Game_HUD_Mobile_v02.template.json", CinematicHUDTemplate);
        WriteContent("Mobile/Phone/Game_HUD_Mobile_Phone.template.json", CinematicHUDTemplate);
        camera = Build(R"({"name": "GameCamera", "components": {"Camera": {}, "CameraControl": {}}})")
                     ->GetComponent<CameraControl>();
        camera->m_CameraPivot = Build(R"({"name": "Pivot"})")->GetTransform();
        RunFrames();
        hud = Game::WorldHUD();
        Game::World()->SetCameraControl(camera);
    }

    /// A node of these keys, given without braces, whose one child is the actor "a".
    void Run(const std::string& keys)
    {
        Play(R"({"t": {"child": ["a"], )" + keys + R"(}, "a": {"class": "ActorNode"}})", owner);
    }

    bool GameCanvasShown() const { return Canvas("GameCanvas").Enabled(); }
    // Inside the class this method's name hides the type of the same name, hence engine::Canvas in
    // full. The name has to be that of a template object with a Canvas component, because the
    // result is dereferenced directly.
    engine::Canvas& Canvas(std::string_view name) const
    {
        return *hud->GetSceneObject().FindDescendant(name)->GetComponent<engine::Canvas>();
    }
    UI::Utils::CanvasesSwitcher& Switcher() const { return *hud->GetCanvasesSwitcher(); }

    // The call also empties the trail, so each "a" can be taken once and a second call gives false
    // until another node passes on. Two scripts ending together leave "aa", which is false as
    // well.
    static bool Taken() { return std::exchange(trail, "") == "a"; }

    Ref<PlayerHUD> hud;
    Ref<CameraControl> camera;
};

TEST_F(CinematicNodesTest, ACinematicHidesAndLocksThePlayersCanvasesAndTheEndGivesThemBack)
{
    // The canvas is shown first, so that finding it hidden after the begin node is the node's
    // doing.
    Switcher().SetCanvasesEnabled(Kind::Game, true);
    Run(R"("class": "CinematicBeginNode")");
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(hud->HasWaitState());
    EXPECT_FALSE(GameCanvasShown());
    Switcher().SetCanvasesEnabled(Kind::Game, true);
    EXPECT_FALSE(GameCanvasShown()) << "nothing shows the player's canvases during the scene";

    Build(R"({"name": "Mark", "position": [4, 5, 6]})");
    // With a time of 0 the move passes on at once but leaves the camera in cinematic mode, which
    // gives the end node something to undo.
    Run(R"("class": "CameraMoveToNode", "pointName": "Mark", "time": 0)");
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(camera->cinematicMode);

    Run(R"("class": "CinematicEndNode")");
    EXPECT_TRUE(Taken());
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_FALSE(camera->cinematicMode);
    EXPECT_TRUE(GameCanvasShown());

    Run(R"("class": "CinematicBeginNode")");
    // A screen opened during the scene is now on top of the stack. Ending the scene lifts the lock
    // but must not show the game canvas beneath that screen, so lock and visibility are checked
    // apart.
    hud->GetCanvasesStackedSwitcher().Push(Kind::UI);
    Run(R"("class": "CinematicEndNode")");
    EXPECT_FALSE(GameCanvasShown()) << "a screen is open over the game";
    EXPECT_FALSE(Switcher().IsLocked(Kind::Game));
}

TEST_F(CinematicNodesTest, ASceneCutShortByALevelSwitchGivesTheCanvasesAndTheCameraBack)
{
    hud->GetCanvasesStackedSwitcher().Push(Kind::Game);
    Build(R"({"name": "Mark", "position": [4, 5, 6]})");
    // The move takes 60 seconds and no end node follows, so the script is still in the scene when
    // the level changes and the clean-up has to come from the switch.
    Play(R"({"b": {"class": "CinematicBeginNode", "child": ["m"]},
             "m": {"class": "CameraMoveToNode", "pointName": "Mark", "time": 60, "waitEnd": "true"}})",
         owner);
    // The test goes on only if the scene really took the camera; otherwise the checks after the
    // switch would prove nothing.
    ASSERT_TRUE(camera->cinematicMode);
    Game::World()->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(6);
    ASSERT_EQ(Game::World()->LevelName(), "Beginning");
    // The HUD and camera fetched in the constructor are used again here, so both have to outlive
    // the level they were made in.
    EXPECT_FALSE(Switcher().IsLocked(Kind::Game));
    EXPECT_FALSE(camera->cinematicMode);
    // Any wait state left from the level change is cleared by hand before the canvas is checked.
    hud->SetWaitState(nullptr);
    EXPECT_TRUE(GameCanvasShown());
}

TEST_F(CinematicNodesTest, ACinematicThatNeedNotBeImmediateWaitsForTheCurrentStateToEnd)
{
    hud->ShowLoadingSplash(false, false, false, false);
    Run(R"("class": "CinematicBeginNode", "immediately": "false")");
    RunFrames(2);
    EXPECT_FALSE(Taken());
    EXPECT_TRUE(hud->HasWaitLoading());
    // Clearing the splash does not run the node; it notices on a following frame, so frames are
    // run before the trail is read.
    hud->SetWaitState(nullptr);
    RunFrames();
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(hud->HasWaitState());
    // A cinematic counts as a wait state but not as a loading one, and that difference shows which
    // of the two is current.
    EXPECT_FALSE(hud->HasWaitLoading());

    hud->ShowLoadingSplash(false, false, false, false);
    Run(R"("class": "CinematicBeginNode")");
    EXPECT_TRUE(Taken());
    EXPECT_FALSE(hud->HasWaitLoading()) << "an immediate one replaces whatever was current";
}

TEST_F(CinematicNodesTest, ThePlayerIsLockedAndReleasedWhateverStateIsCurrent)
{
    hud->ShowLoadingSplash(false, false, false, false);
    Run(R"("class": "PlayerWaitNode", "lock": "true")");
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(hud->HasWaitState());
    EXPECT_FALSE(hud->HasWaitLoading());
    // Without the "lock" key the node releases the player.
    Run(R"("class": "PlayerWaitNode")");
    EXPECT_TRUE(Taken());
    EXPECT_FALSE(hud->HasWaitState());

    hud->ShowLoadingSplash(false, false, false, false);
    Run(R"("class": "PlayerWaitNode", "lock": "false")");
    EXPECT_FALSE(hud->HasWaitState()) << "also a state that the game set";
    EXPECT_TRUE(Taken());
}

TEST_F(CinematicNodesTest, APlayerWaitThatWaitsForTheStateDoesSoOnlyOnce)
{
    // The script is loaded once and played twice from the same root, so the second run meets the
    // node with whatever it kept from the first.
    const Shared<StateNode> root = StateNode::LoadSequenceFromString(
        R"({"entry": "t", "states": {"t": {"class": "PlayerWaitNode", "lock": "true", "waitingState": "true",
            "child": ["a"]}, "a": {"class": "ActorNode"}}})");
    hud->ShowLoadingSplash(false, false, false, false);
    Game::World()->PlayState(root, owner, false);
    RunFrames();
    EXPECT_FALSE(Taken());
    hud->SetWaitState(nullptr);
    RunFrames();
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(hud->HasWaitState()) << "the player is locked now";

    hud->ShowLoadingSplash(false, false, false, false);
    Game::World()->PlayState(root, owner, false);
    // No frame runs between PlayState and this check, so the node passes on at once even though a
    // new loading splash is current.
    EXPECT_TRUE(Taken()) << "the same node goes straight on the second time";
    EXPECT_FALSE(hud->HasWaitLoading());
}

TEST_F(CinematicNodesTest, WaitsForTheCameraTheSplashTheLoadingScreenAndTheBuzz)
{
    Build(R"({"name": "Mark", "position": [4, 5, 6]})");
    Run(R"("class": "CameraMoveToNode", "pointName": "Mark", "time": 1, "waitEnd": "true")");
    // The move lasts 1 second: it is still going at 0.9 and over at 1.1, so the wait is bounded
    // from both sides.
    RunSeconds(0.9f);
    EXPECT_FALSE(Taken());
    RunSeconds(0.2f);
    EXPECT_TRUE(Taken());

    Run(R"("class": "FlashSplashNode", "waitTime": 0.5, "waitEnd": "true")");
    EXPECT_TRUE(hud->HasWaitState());
    EXPECT_FALSE(Taken());
    RunSeconds(1.0f);
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_TRUE(Taken());

    hud->ShowLoadingSplash(false, false, false, false);
    Run(R"("class": "FlashSplashNode", "waitEnd": "true")");
    EXPECT_TRUE(hud->HasWaitLoading()) << "no splash over another state";
    // Two scripts now wait for the same loading state, this one and the flash above, which waits
    // although it shows no splash. Clearing the state releases both, so the trail is compared with
    // "aa" directly and not through Taken().
    Run(R"("class": "WaitLoadingStateNode")");
    RunFrames();
    EXPECT_EQ(trail, "");
    hud->SetWaitState(nullptr);
    RunFrames();
    EXPECT_EQ(trail, "aa");
    trail.clear();

    Run(R"("class": "InputVibrationNode", "vibrationTime": 0)");
    EXPECT_TRUE(Taken()) << "the frame's time is above 0 already";
    Run(R"("class": "InputVibrationNode", "vibrationTime": 0.5, "lvalue": 3)");
    // The steps of 0.4 and 0.2 put the checks at 0.4 and 0.6 seconds, on either side of the 0.5
    // asked for.
    RunSeconds(0.4f);
    EXPECT_FALSE(Taken());
    RunSeconds(0.2f);
    EXPECT_TRUE(Taken());
}

TEST_F(CinematicNodesTest, TheCameraSnapsToThePlayerAndMayTakeHisBearing)
{
    const Ref<CharacterComponent> player = engine::Scene::Create("Player")->AddComponent<CharacterComponent>();
    player->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
    RunFrames();
    // The turn is made after the component has run its first frames, so nothing done at start-up
    // can change the 135 degrees.
    player->GetSceneObject().GetTransform().SetRotation(engine::FromEuler(0, 135, 0));
    Run(R"("class": "CameraSnapNode", "orientation": "true")");
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(Game::World()->Player()->CameraSnap);
    // The bearing is worked out from a rotation, which costs some precision, so a small tolerance
    // is allowed.
    EXPECT_NEAR(camera->Rotation(), 135, 1e-3f);
}

TEST_F(CinematicNodesTest, TheOtherPresentationStepsPassOn)
{
    // A quest notice is raised first, so that the node resetting notifications in the last row has
    // one to deal with.
    hud->NotifyQuestUpdate();
    for (const char* keys :
         {R"("class": "CameraShakeNode", "bias": 0.5, "speed": 2, "iteration": 3)",
          R"("class": "HudCutSceneNode", "show": "true")",
          R"("class": "GameHighlightNode", "group": "Bar", "evnt": "Tap")", R"("class": "GameHighlightShowBarNode")",
          R"("class": "ShowPDAWorldMapNode")", R"("class": "PlayerResetNotificationsNode")"}) {
        Run(keys);
        EXPECT_TRUE(Taken()) << keys;
    }
    // The first row started the shake, and the five steps after it have not ended it.
    EXPECT_TRUE(camera->HasShake());
}

TEST_F(CinematicNodesTest, AMoveToAPointThatIsNotThereStopsTheScript)
{
    Run(R"("class": "CameraMoveToNode", "pointName": "Nowhere")");
    EXPECT_FALSE(Taken());
    // The script has stopped, so no later node could release the camera; a failed move therefore
    // must not leave it in cinematic mode.
    EXPECT_FALSE(camera->cinematicMode);
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("CameraMoveToNode"), HasSubstr("Nowhere"))));
}

} // namespace

} // namespace Zelk::test

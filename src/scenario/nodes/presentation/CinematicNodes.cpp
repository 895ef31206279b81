#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/CanvasesSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"
#include "scenario/nodes/presentation/PresentationNodes.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

Ref<PlayerHUD> RequireHUD()
{
    Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        throw std::runtime_error("there is no HUD");
    return hud;
}

Ref<CameraControl> RequireCamera()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    if (!camera)
        throw std::runtime_error("there is no game camera");
    return camera;
}

/// The player's own game canvases show only while no screen is stacked over them.
bool GameCanvasesOnTop(PlayerHUD& hud)
{
    const CanvasKind top = hud.GetCanvasesStackedSwitcher().Top();
    return top == CanvasKind::None || top == CanvasKind::Game;
}

/// Hides the game canvases and keeps anything from showing them again, or the reverse.
void LockGameCanvases(PlayerHUD& hud, bool locked)
{
    const Ref<UI::Utils::CanvasesSwitcher>& switcher = hud.GetCanvasesSwitcher();
    if (!switcher)
        return;
    if (locked) {
        if (GameCanvasesOnTop(hud))
            switcher->SetCanvasesEnabled(CanvasKind::Game, false);
        switcher->SetCanvasesChangesLocked(CanvasKind::Game, true);
        return;
    }
    switcher->SetCanvasesChangesLocked(CanvasKind::Game, false);
    if (GameCanvasesOnTop(hud))
        switcher->SetCanvasesEnabled(CanvasKind::Game, true);
}

/// Takes the player's control away for a scripted scene, with the game canvases hidden, until a `CinematicEndNode`.
/// Unless "immediately", it waits for any other waiting state to end first.
class CinematicBeginNode final : public StateNode {
public:
    /// Only holds the HUD's slot, which keeps the player's input, the AI and the HUD's own work off.
    class PlayerWaitState final : public WaitState {
    public:
        void Begin() override { _owner->SetCutSceneMode(true); }
        void End() override { _owner->SetCutSceneMode(false); }
    };

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("immediately", immediately);
    }

    void Start() override
    {
        const Ref<PlayerHUD> hud = RequireHUD();
        LockGameCanvases(*hud, true);
        if (!immediately && hud->HasWaitState()) {
            Wait();
            return;
        }
        hud->SetWaitState(MakeShared<PlayerWaitState>());
    }

    void OnUpdate() override
    {
        if (Result != Waiting)
            return;
        const Ref<PlayerHUD> hud = RequireHUD();
        if (hud->HasWaitState())
            return;
        hud->SetWaitState(MakeShared<PlayerWaitState>());
        DoneAll();
    }

    bool immediately = true;
};

/// Gives the player back the control, the game canvases and the camera.
class CinematicEndNode final : public StateNode {
    void Start() override
    {
        const Ref<PlayerHUD> hud = RequireHUD();
        hud->SetWaitState(nullptr);
        if (const Ref<CameraControl>& camera = CameraControl::Instance())
            camera->cinematicMode = false;
        LockGameCanvases(*hud, false);
    }
};

/// With "lock" the player waits (a waiting state of its own); without it whatever waiting state is current ends. With
/// "waitingState" it first waits for the HUD to have none, once.
class PlayerWaitNode final : public StateNode {
public:
    class PlayerWaitState final : public WaitState {};

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("lock", lock).WhenPresent("waitingState", waitingState);
    }

    void Start() override
    {
        if (waitingState) {
            Wait();
            return;
        }
        Apply(*RequireHUD());
    }

    void OnUpdate() override
    {
        if (Result != Waiting)
            return;
        const Ref<PlayerHUD> hud = RequireHUD();
        if (hud->HasWaitState())
            return;
        Apply(*hud);
        // A graph that comes back here goes straight on.
        waitingState = false;
        DoneAll();
    }

    void Apply(PlayerHUD& hud) const { hud.SetWaitState(lock ? MakeShared<PlayerWaitState>() : nullptr); }

    bool lock = false;
    bool waitingState = false;
};

/// Flies the camera to a point's pose over "time" seconds; with "waitEnd" the script waits for it to arrive.
class CameraMoveToNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName).WhenPresent("waitEnd", waitEnd).WhenPresent("time", time);
    }

    void Start() override
    {
        _point = Require(engine::Scene::Find(pointName), "point \"" + pointName + "\"");
        const Ref<CameraControl> camera = RequireCamera();
        camera->cinematicMode = true;
        camera->CinematicMoveTo(_point->GetTransform(), time);
        if (!waitEnd)
            return;
        timeStarted = engine::Time::Now();
        Wait();
    }

    void OnUpdate() override
    {
        if (Result == Waiting && static_cast<double>(time) < engine::Time::Now() - timeStarted)
            DoneAll();
    }

    std::string pointName;
    bool waitEnd = false;
    float time = 1.0f;
    Ref<SceneObject> _point;
    double timeStarted = 0;
};

class CameraShakeNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("bias", bias).WhenPresent("speed", speed).WhenPresent("iteration", iteration);
    }

    void Start() override { RequireCamera()->Shake(bias, speed, iteration); }

    float bias = 0;
    float speed = 0;
    int iteration = 0;
};

/// The camera snaps back to the player; with "orientation" it looks the way the player faces.
class CameraSnapNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("orientation", orientation);
    }

    void Start() override
    {
        const Ref<PlayerControl> player = Require(Game::World()->Player(), "player");
        const Ref<CameraControl> camera = RequireCamera();
        player->CameraSnap = true;
        camera->InvalidateSnapPosition();
        if (!orientation)
            return;
        const Ref<CharacterComponent> character = Require(Game::PlayerCharacter(), "player's character");
        camera->SetOrientX(engine::ToEuler(character->GetSceneObject().GetTransform().Rotation()).y);
    }

    bool orientation = false;
};

/// The HUD's cut-scene look, which it does not have.
class HudCutSceneNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("show", show);
    }

    void Start() override
    {
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->SetCutSceneMode(show);
    }

    bool show = false;
};

/// Waits while the loading screen shows.
class WaitLoadingStateNode final : public StateNode {
    void Start() override { Wait(); }

    void OnUpdate() override
    {
        if (Result == Waiting && !RequireHUD()->HasWaitLoading())
            DoneAll();
    }
};

/// A black screen that fades over "waitTime" seconds, unless another waiting state is current; with "waitEnd" the
/// script waits until no waiting state is left.
class FlashSplashNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("waitEnd", waitEnd).WhenPresent("waitTime", waitTime);
    }

    void Start() override
    {
        RequireHUD()->ShowFlashSplash(waitTime);
        if (waitEnd)
            Wait();
    }

    void OnUpdate() override
    {
        if (Result == Waiting && !RequireHUD()->HasWaitState())
            DoneAll();
    }

    bool waitEnd = false;
    float waitTime = 1.5f;
};

/// Highlights of the tutorial, which this game shows otherwise; graphs that name them pass on.
class GameHighlightNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("group", group).WhenPresent("evnt", evnt).WhenPresent("show", show);
    }

    std::string group;
    std::string evnt;
    bool show = true;
};

class GameHighlightShowBarNode final : public StateNode {};
class ShowPDAWorldMapNode final : public StateNode {};

/// Forgets that the inventory and the quests have news.
class PlayerResetNotificationsNode final : public StateNode {
    void Start() override { RequireHUD()->ResetNotifications(); }
};

/// Waits "vibrationTime" seconds of frame time, as long as a gamepad's buzz would last; no gamepad buzzes.
class InputVibrationNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("vibrationTime", vibrationTime).WhenPresent("lvalue", lvalue).WhenPresent("rvalue", rvalue);
    }

    void Start() override
    {
        timer = vibrationTime;
        Wait();
    }

    void OnUpdate() override
    {
        if (Result != Waiting)
            return;
        timer -= engine::Time::DeltaTime();
        if (timer < 0)
            DoneAll();
    }

    float vibrationTime = 0;
    int lvalue = 0;
    int rvalue = 0;
    float timer = 0;
};

} // namespace

void EndCutShortCinematic()
{
    if (const Ref<CameraControl>& camera = CameraControl::Instance())
        camera->cinematicMode = false;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->GetCanvasesSwitcher() && hud->GetCanvasesSwitcher()->IsLocked(CanvasKind::Game))
        LockGameCanvases(*hud, false);
}

void RegisterCinematicNodes()
{
    ClassCreator::Register<CinematicBeginNode, CinematicEndNode, PlayerWaitNode, CameraMoveToNode, CameraShakeNode,
                           CameraSnapNode, HudCutSceneNode, WaitLoadingStateNode, FlashSplashNode, GameHighlightNode,
                           GameHighlightShowBarNode, ShowPDAWorldMapNode, PlayerResetNotificationsNode,
                           InputVibrationNode>();
}

} // namespace Zelk

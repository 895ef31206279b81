#include "frontend/video/VideoPlayerSettings.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"

namespace Zelk {

void PlayerHUD::SetWaitState(const Shared<WaitState>& state)
{
    // A state that is ending may set another, which has then begun and must end as well before this one takes the
    // slot. The ending state and the caller's hold shares, so neither vanishes mid-call.
    while (const Shared<WaitState> ending = std::exchange(_waitState, nullptr))
        ending->End();
    _waitState = state;
    if (!state)
        return;
    state->Init(this);
    state->Begin();
}

bool PlayerHUD::HasWaitState() const
{
    return static_cast<bool>(_waitState);
}

bool PlayerHUD::HasWaitLoading() const
{
    return _waitState.As<LoadingWaitState>() != nullptr;
}

PlayerHUD::LoadingWaitState* PlayerHUD::GetLoadingWaitState()
{
    return _waitState.As<LoadingWaitState>().Get();
}

bool PlayerHUD::HasWaitStateTeamMateBestTarget() const
{
    return _waitState.As<TeamMateBestTarget>() != nullptr;
}

bool PlayerHUD::HasWaitStateCursorPosition() const
{
    return HasWaitStateTeamMateBestTarget() || _waitState.As<TeamMateCaputurePoint>() != nullptr;
}

Vector3 PlayerHUD::GetWaitStateCursorPosition() const
{
    if (const Shared<TeamMateBestTarget> order = _waitState.As<TeamMateBestTarget>())
        return order->consolePoint;
    if (const Shared<TeamMateCaputurePoint> order = _waitState.As<TeamMateCaputurePoint>())
        return order->consolePoint;
    return {};
}

void PlayerHUD::ShowLoadingSplash(bool msgOnEnd, bool autoSave, bool shouldUpdate, bool fastForward)
{
    if (HasWaitLoading())
        return;
    SetWaitState(MakeShared<LoadingWaitState>(msgOnEnd, autoSave, shouldUpdate, fastForward));
}

void PlayerHUD::ShowFlashSplash(float seconds)
{
    if (HasWaitState())
        return;
    SetWaitState(MakeShared<FlashSplashState>(seconds));
}

void PlayerHUD::ShowDeathSplash()
{
    if (m_Menu && m_Menu->ActiveSelf())
        return;
    SetWaitState(MakeShared<ShowDeathWaitState>());
}

void PlayerHUD::ShowVideo(const std::string& name, const std::string& nextLevel, const std::string& enterPoint,
                          bool levelOut, bool canAutoSave)
{
    if (VideoPlayerSettings::VideoEnable()) {
        SetWaitState(MakeShared<VideoWaitState>(name, nextLevel, enterPoint, levelOut, canAutoSave));
        return;
    }
    // A film that leads nowhere leaves the player where he is.
    if (nextLevel.empty())
        return;
    if (const Ref<Game>& game = Game::World())
        game->NextLevel(nextLevel, enterPoint, levelOut, canAutoSave);
}

void PlayerHUD::UpdateWaitState()
{
    // The state may clear itself, and set another, in its frame.
    if (const Shared<WaitState> state = _waitState)
        state->Update();
}

} // namespace Zelk

/*
 * Waits for the end of the frame in which it starts, then sees to it that the Game kind is in the
 * HUD's canvas stack.
 */
#include "hud/hub/GameCanvasEnabler.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk::UI::Utils {

void GameCanvasEnabler::Describe(engine::Type<GameCanvasEnabler>&) {}

void GameCanvasEnabler::Start()
{
    StartRoutine(EnableAtEndOfFrame());
}

engine::Routine GameCanvasEnabler::EnableAtEndOfFrame()
{
    co_await engine::EndOfFrame();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        co_return;
    CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    using Kind = CanvasesSwitcher::CanvasKind;
    if (stack.Top() == Kind::Game)
        co_return;
    // `None` means an empty stack, so a push shows the canvases at once; otherwise the kind on top
    // must stay the visible one.
    if (stack.Top() == Kind::None)
        stack.Push(Kind::Game);
    else
        stack.SetBottom(Kind::Game);
}

} // namespace Zelk::UI::Utils

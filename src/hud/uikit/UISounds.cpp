/*
 * Reaches the world's HUD for the toolkit's sounds and tells which input device is in use.
 */
#include "hud/uikit/UISounds.h"

#include "combat/input/InputManager.h"
#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Zelk::UISounds {

void Play(const AudioClipRef& clip)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(clip);
}

const PlayerHUD::Sounds* Table()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // The pointer leads into the HUD object itself, so fetch it anew for each use rather than keep
    // it.
    return hud ? &hud->m_Sounds : nullptr;
}

bool GamepadInput()
{
    return InputManager::GetInputType() != InputType::KeyMouse;
}

bool StickMoved()
{
    return InputManager::HasMoveStick(InputManager::GamepadAxis::LeftStickX, InputManager::GamepadAxis::LeftStickY);
}

} // namespace Zelk::UISounds

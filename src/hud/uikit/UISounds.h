#pragma once

#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk::UISounds {

/// Once on the HUD's source; nothing without a HUD or a clip.
void Play(const AudioClipRef& clip);
/// The HUD's sound table; null without a HUD.
const PlayerHUD::Sounds* Table();
/// The entry at an index of one of the table's arrays; null without a HUD or past the end.
template<class Set>
const Set* Entry(std::vector<Set> PlayerHUD::Sounds::*array, int index)
{
    const PlayerHUD::Sounds* table = Table();
    if (!table || index < 0 || index >= static_cast<int>((table->*array).size()))
        return nullptr;
    return &(table->*array)[static_cast<std::size_t>(index)];
}
/// A gamepad or a keyboard works the UI rather than a mouse or a finger.
bool GamepadInput();
/// A gamepad's left stick is off its centre.
bool StickMoved();

} // namespace Zelk::UISounds

#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// Which member of the party the team screens show.
class CharacterSelectorHUD {
public:
    /// The player when it is no team mate; true only when the choice changed.
    static bool SetCharacter(const Ref<CharacterComponent>& character);
    /// The player when none is chosen.
    static Ref<CharacterComponent> GetCurrent();
    /// 0 the player, n the n-th team mate; null when no one has that index.
    static Ref<CharacterComponent> GetCharacterByIndex(int index);
    /// Selects the player.
    static void Reset();
};

} // namespace Zelk

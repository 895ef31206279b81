#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// Which member of the party the team screens show, shared by every screen so that a choice carries over to the next
/// one opened: 0 is the player, n the n-th team mate in party order. It is not corrected when the party changes.
class CharacterSelectorHUD {
public:
    /// The team mate at the index; the player when the index is 0 or names no one.
    static Ref<CharacterComponent> GetCurrent();
    /// 0 the player, n the n-th team mate; null when no one has that index.
    static Ref<CharacterComponent> GetCharacterByIndex(int index);
    static int GetCharacterIndex() { return _characterIndex; }
    /// Anyone who is no team mate selects the player. True only when the choice changed.
    static bool SetCharacter(const Ref<CharacterComponent>& character);
    /// The next member, from the last team mate round to the player.
    static void SwapCharacter();
    static void Reset() { _characterIndex = 0; }

private:
    static int _characterIndex;
};

} // namespace Zelk

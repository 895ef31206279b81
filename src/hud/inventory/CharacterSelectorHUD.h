#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// The party member that the team screens show, shared by all of them.
class CharacterSelectorHUD {
public:
    static void SetCharacter(CharacterComponent& character);
    /// Null when none is chosen.
    static Ref<CharacterComponent> GetCurrent();
};

} // namespace Zelk

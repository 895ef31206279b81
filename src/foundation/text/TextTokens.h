#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class EntityComponent;

/// The names that a text may hold between two "$".
class TextTokens {
public:
    /// A value of the game for a known name; otherwise `storage`'s keyword of that name, or else the player's.
    /// "" for a name that nothing holds.
    static std::string ValueOf(const Ref<EntityComponent>& storage, std::string_view name);
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"
#include "rules/character/Character.h"

#include <cstdint>

namespace Zelk {
class CharacterProto;
}

namespace Zelk::test {

/// A role whose primaries are all 5, at level 1, with no points invested.
Shared<CharacterProto> MakeRole(bool storeStats = false);

/// A character of a new role of its own, ticked once so that its per-tick modifications are in place.
Shared<Character> MakeCharacter(Character::CharacterCaps caps = Character::CharacterCaps::None);

/// Sets the world clock of the running game.
void SetWorldTime(std::int64_t milliseconds);

} // namespace Zelk::test

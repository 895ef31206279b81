#pragma once

#include "foundation/Prelude.h"
#include "rules/character/Character.h"

#include <cstdint>

namespace Zelk {
class CharacterComponent;
class CharacterProto;
} // namespace Zelk

namespace Zelk::test {

/// A role whose primaries are all 5, at level 1, with no points invested.
Shared<CharacterProto> MakeRole(bool storeStats = false);

/// A character of a new role of its own, ticked once so that its per-tick modifications are in place.
Shared<Character> MakeCharacter(Character::CharacterCaps caps = Character::CharacterCaps::None);

/// Gives the record a body named "Player" with the player's controller, which the running game takes for the player's.
Ref<CharacterComponent> StandInAsPlayer(const Shared<Character>& record);

/// Sets the world clock of the running game.
void SetWorldTime(std::int64_t milliseconds);

} // namespace Zelk::test

#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;
class Weapon;

/// A grenade throw that the AI is weighing or has planned.
struct AIGreandeRequest {
    Shared<Weapon> grenade;
    /// The turn fights `target` with the grenade in hand; the end of the throw clears it.
    bool needToThrow = false;
    /// Enemies counted by the last target search.
    int maxEnemies = 0;
    /// Enemies inside the blast at the chosen target.
    int targetEnemies = 0;
    Ref<CharacterComponent> target;
};

} // namespace Zelk

#pragma once

#include "rules/items/Item.h"

namespace Zelk {

/// A weapon, also the bare hands of a character.
class Weapon : public Item {};

} // namespace Zelk

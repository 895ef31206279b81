#pragma once

#include "rules/stats/CharacterStats.h"

#include <functional>
#include <string>

namespace Zelk {

/// The creature prototype of a new player: the base body of its sex, and the suffix of the first background perk
/// that it holds, in the order Stalker, Ranger, Veteran, Op, Spec.
std::string NewPlayerBody(bool female, const std::function<bool(Perk)>& hasPerk);

} // namespace Zelk

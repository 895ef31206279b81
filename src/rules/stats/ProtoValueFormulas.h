#pragma once

#include "rules/stats/CharacterStats.h"

#include <functional>

namespace Zelk {

/// What a statistic comes to from base values alone, before equipment, conditions, effects and perks.
/// A formula asks for the same base values whatever they are, which is how its dependencies are found.
int ProtoValueOf(Stat stat, const std::function<int(Stat)>& base);

} // namespace Zelk

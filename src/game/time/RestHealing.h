#pragma once

#include <cstdint>

namespace Zelk {

/// The hit points that resting for `hours` whole hours gives back: a day's worth of the healing rate, prorated.
int RestHealing(int healingRate, std::int64_t hours);

} // namespace Zelk

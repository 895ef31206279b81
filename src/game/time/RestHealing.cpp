#include "game/time/RestHealing.h"

#include "engine/core/Scalar.h"

namespace Zelk {

namespace {

constexpr std::int64_t HoursOfHealingDay = 24;

} // namespace

int RestHealing(int healingRate, std::int64_t hours)
{
    // Whole points only: the division is meant to drop the rest.
    const std::int64_t healed = static_cast<std::int64_t>(healingRate) * hours / HoursOfHealingDay;
    return engine::ToInt(healed);
}

} // namespace Zelk

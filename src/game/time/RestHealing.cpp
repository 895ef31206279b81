#include "game/time/RestHealing.h"

#include "engine/core/Scalar.h"

namespace Zelk {

namespace {

constexpr std::int64_t HoursOfHealingDay = 24;

} // namespace

int RestHealing(int healingRate, std::int64_t hours)
{
    return engine::ToInt(static_cast<std::int64_t>(healingRate) * hours / HoursOfHealingDay);
}

} // namespace Zelk

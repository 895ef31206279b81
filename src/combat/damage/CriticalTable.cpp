/*
 * Turns a critical roll into its effects in two steps: CriticalBand maps the roll to a band, and
 * FindCriticalEffect picks the row for that band from the table of the struck body part. The
 * tables are constants, so the returned pointers stay valid for the whole run.
 */
#include "combat/damage/CriticalTable.h"

#include <array>

namespace Zelk {
namespace {

using Aim = CharacterComponent::Aim;
using Bands = std::array<CriticalEffect, CriticalBands>;

// Each row: pierce chance added, stun chance, stun turns, panic chance, blind chance added, drop chance, multiplier.
constexpr Bands TorsoCriticals{{
    {5, 0, 0, 10, 0, 0, 3},
    {6, 2, 0, 25, 0, 0, 3},
    {7, 6, 0, 30, 0, 0, 3},
    {8, 8, 0, 40, 0, 1, 4},
    {9, 10, 1, 50, 0, 2, 5},
    {10, 12, 1, 60, 0, 3, 6},
}};
// Eyes add the most pierce chance of the five tables. The multiplier 8 in the top two bands means
// four times a plain hit, since only half of it counts.
constexpr Bands EyesCriticals{{
    {10, 4, 0, 30, 3, 1, 4},
    {11, 6, 0, 50, 4, 1, 5},
    {12, 8, 2, 60, 5, 2, 6},
    {13, 10, 2, 70, 6, 3, 6},
    {14, 14, 3, 80, 7, 4, 8},
    {15, 20, 3, 100, 10, 5, 8},
}};
constexpr Bands HeadCriticals{{
    {5, 2, 0, 20, 1, 0, 4},
    {6, 4, 0, 30, 3, 1, 4},
    {7, 6, 1, 40, 4, 2, 5},
    {8, 8, 1, 50, 5, 3, 5},
    {9, 10, 2, 60, 6, 4, 6},
    {10, 12, 2, 80, 7, 5, 6},
}};
constexpr Bands HandsCriticals{{
    {5, 0, 0, 0, 0, 1, 3},
    {6, 0, 0, 10, 0, 2, 3},
    {7, 2, 0, 20, 0, 3, 3},
    {8, 4, 0, 30, 0, 4, 3},
    {9, 6, 1, 40, 0, 5, 4},
    {10, 8, 1, 50, 0, 8, 4},
}};
constexpr Bands LegsCriticals{{
    {5, 6, 1, 0, 0, 0, 3},
    {6, 8, 1, 10, 0, 0, 3},
    {7, 10, 2, 20, 0, 0, 3},
    {8, 14, 2, 30, 0, 1, 3},
    {9, 16, 3, 40, 0, 1, 4},
    {10, 20, 3, 50, 0, 1, 4},
}};

/// The lowest roll of each band above the first.
constexpr std::array<int, CriticalBands - 1> BandFloors{21, 46, 71, 91, 100};

const Bands* FindBands(Aim aim)
{
    switch (aim) {
    case Aim::Torso:
        return &TorsoCriticals;
    case Aim::Eyes:
        return &EyesCriticals;
    case Aim::Head:
        return &HeadCriticals;
    case Aim::Hands:
        return &HandsCriticals;
    case Aim::Legs:
        return &LegsCriticals;
    default:
        return nullptr;
    }
}

} // namespace

// Counts the floors that the roll reaches, which works because they ascend. A roll of 75 passes
// 21, 46 and 71 and gives band 3; anything below 21, even a negative roll, gives 0, and 100 or
// more gives 5.
int CriticalBand(int roll)
{
    int band = 0;
    for (const int floor : BandFloors) {
        if (roll >= floor)
            ++band;
    }
    return band;
}

const CriticalEffect* FindCriticalEffect(Aim aim, int band)
{
    const Bands* bands = FindBands(aim);
    // The band must be tested before the cast below, which would turn a negative one into a huge
    // index.
    if (!bands || band < 0 || band >= CriticalBands)
        return nullptr;
    return &(*bands)[static_cast<std::size_t>(band)];
}

} // namespace Zelk

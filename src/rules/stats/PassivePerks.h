#pragma once

#include "rules/stats/CharacterStats.h"

namespace Zelk {

/// A perk that acts simply by being held.
struct PassivePerk {
    enum class Unit { Plain, PercentOfProtoValue };

    struct Modification {
        ModifyType type;
        int amount;
        Unit unit = Unit::Plain;
    };

    Perk perk;
    std::vector<Modification> modifications;
};

const std::vector<PassivePerk>& PassivePerks();

} // namespace Zelk

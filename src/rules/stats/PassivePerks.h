#pragma once

#include "rules/stats/CharacterStats.h"

namespace Zelk {

/// A perk that acts simply by being held.
struct PassivePerk {
    struct Modification {
        ModifyType type;
        int amount;
        /// For the two perks whose amount follows the proto value of the kind's statistic when they are gained.
        int (*ofProtoValue)(int protoValue) = nullptr;
    };

    Perk perk;
    std::vector<Modification> modifications;
};

const std::vector<PassivePerk>& PassivePerks();

} // namespace Zelk

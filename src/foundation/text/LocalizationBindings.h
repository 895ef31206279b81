#pragma once

#include "foundation/Prelude.h"
#include "rules/stats/Modifier.h"

namespace Zelk {

/// The texts of modifier kinds.
class LocalizationBindings {
public:
    /// "stats.", "skills." or "params." and the kind's name in lower case; the bare name for the kinds that stand
    /// for none.
    static std::string GetModifierKey(ModifyType type);
    static std::string GetModifierName(ModifyType type) { return GetModifierKey(type); }
    /// The value in the kind's unit: kilograms for carried weight, a percentage for resistances.
    static std::string GetModifierValue(ModifyType type, int value);
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"
#include "rules/stats/Modifier.h"

#include <span>

namespace engine {
class FormatArgument;
}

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

/// Fills the "{0}" places of a localized pattern. A pattern with stray braces is an error in the tables: it is named
/// once, and shown with the places that could be filled.
std::string FormatText(std::string_view pattern, std::span<const engine::FormatArgument> arguments);

} // namespace Zelk

/*
 * Turns a modifier kind into a localization key and its number into a localized text. The key is a
 * group prefix chosen by numeric range plus the lowered enumerator name; the value picks one of
 * three patterns by kind and fills it through `FormatText`.
 */
#include "foundation/text/LocalizationBindings.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/text/Localization.h"
#include "foundation/text/TextFormat.h"
#include "game/Game.h"

#include <array>

namespace Zelk {

namespace {

const std::array PercentKinds = {ModifyType::DamageResistance,       ModifyType::ToxicResistance,
                                 ModifyType::RadiationResistance,    ModifyType::DamageResistanceHead,
                                 ModifyType::DamageResistanceShield, ModifyType::FireResistance};

// Both ends are included. The test compares enumerator values, so the groups depend on the order
// in which `ModifyType` declares its kinds.
bool IsBetween(ModifyType type, ModifyType first, ModifyType last)
{
    return engine::ToInt(type) >= engine::ToInt(first) && engine::ToInt(type) <= engine::ToInt(last);
}

std::string_view GroupOf(ModifyType type)
{
    // Tested before the ranges, so these two get no prefix wherever their values stand.
    if (type == ModifyType::NoName || type == ModifyType::Unused)
        return "";
    if (IsBetween(type, ModifyType::Strength, ModifyType::Luck))
        return "stats.";
    if (IsBetween(type, ModifyType::SmallGuns, ModifyType::Outdoorsman))
        return "skills.";
    if (IsBetween(type, ModifyType::ActionPoints, ModifyType::FireResistance))
        return "params.";
    return "";
}

std::string Localized(std::string_view key, const engine::FormatArgument& value)
{
    return FormatText(Localization::Localize(key), std::span(&value, 1));
}

} // namespace

std::string LocalizationBindings::GetModifierKey(ModifyType type)
{
    // `Strength` falls in the first range and gives "stats.strength".
    return std::string(GroupOf(type)) + engine::Text::ToLower(engine::EnumName(type));
}

std::string LocalizationBindings::GetModifierValue(ModifyType type, int value)
{
    if (type == ModifyType::CarryWeight)
        return Localized("playerinfo.weight", Game::GramsToKg(value));
    if (std::ranges::find(PercentKinds, type) != PercentKinds.end())
        return Localized("playerinfo.percent", value);
    // Kinds that are neither the weight nor in `PercentKinds` show the plain number.
    return Localized("playerinfo.value", value);
}

} // namespace Zelk

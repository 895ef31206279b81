/*
 * Collects modifiers as a list and keeps a running sum per kind beside it. Each change must touch
 * both, or the sums no longer match the entries.
 */
#include "rules/stats/Modifiers.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

#include <algorithm>

namespace Zelk {

void Modifier::Describe(engine::Type<Modifier>& type)
{
    type.Field("_type", &Modifier::_type).Field("_value", &Modifier::_value);
}

bool Modifiers::IsKind(ModifyType type)
{
    // The type's number becomes an array index, so `MAX` and anything beyond is refused.
    if (type >= ModifyType::None && type < ModifyType::MAX)
        return true;
    Log::ErrorOnce("There is no kind of modifier {}", type);
    return false;
}

void Modifiers::Add(ModifyType type, int value)
{
    if (!IsKind(type))
        return;
    _rawModifiers.emplace_back(type, value);
    _calculatedModifiers[engine::ToInt(type)] += value;
}

void Modifiers::AddRange(std::span<const Modifier> modifiers)
{
    for (const Modifier& modifier : modifiers)
        Add(modifier);
}

// Only the first lesser entry goes. With 2 and 4 collected, 3 replaces the 2 and the sum goes from
// 6 to 7; with only 4 collected, 3 is added for a sum of 7.
void Modifiers::ReplaceFirstLesserOrAdd(ModifyType type, int value)
{
    const auto lesser = std::ranges::find_if(_rawModifiers, [&](const Modifier& collected) {
        return collected.Type() == type && collected.Value() < value;
    });
    if (lesser != _rawModifiers.end()) {
        _calculatedModifiers[engine::ToInt(type)] -= lesser->Value();
        _rawModifiers.erase(lesser);
    }
    Add(type, value);
}

void Modifiers::Set(ModifyType type, int value)
{
    std::erase_if(_rawModifiers, [type](const Modifier& collected) { return collected.Type() == type; });
    // Checked before indexing; `Add` then refuses the same bad type.
    if (IsKind(type))
        _calculatedModifiers[engine::ToInt(type)] = 0;
    Add(type, value);
}

void Modifiers::Clear()
{
    _rawModifiers.clear();
    _calculatedModifiers = {};
}

} // namespace Zelk

#pragma once

#include "rules/stats/Modifier.h"

#include <array>
#include <span>

namespace Zelk {

/// Collects the modifications of all sources and keeps one sum for each kind. Refilling it allocates nothing.
/// A kind out of range is logged once and left out.
class Modifiers {
public:
    static constexpr int ModifierTypesCount = static_cast<int>(ModifyType::MAX);

    static bool IsKind(ModifyType type);

    void Add(ModifyType type, int value);
    void Add(const Modifier& modifier) { Add(modifier.Type(), modifier.Value()); }
    void AddRange(std::span<const Modifier> modifiers);

    /// Takes the place of the first smaller amount of its kind; with none, it adds up as usual.
    void ReplaceFirstLesserOrAdd(ModifyType type, int value);
    void ReplaceFirstLesserOrAdd(const Modifier& modifier)
    {
        ReplaceFirstLesserOrAdd(modifier.Type(), modifier.Value());
    }

    /// Replaces all amounts of the kind by one.
    void Set(ModifyType type, int value);
    void Clear();

    /// The kind's sum; 0 out of range.
    int operator[](ModifyType type) const { return (*this)[static_cast<int>(type)]; }
    int operator[](int index) const
    {
        return index >= 0 && index < ModifierTypesCount ? _calculatedModifiers[index] : 0;
    }

private:
    /// Every amount, in the order of adding.
    std::vector<Modifier> _rawModifiers;
    std::array<int, ModifierTypesCount> _calculatedModifiers{};
};

/// A source of modifications: an item, a condition.
class IModifierCollectible {
public:
    virtual void CollectModifiers(Modifiers& modifiers) = 0;

protected:
    virtual ~IModifierCollectible() = default;
};

} // namespace Zelk

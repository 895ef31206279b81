#pragma once

#include "engine/core/Text.h"
#include "rules/items/Item.h"

#include <optional>

namespace Zelk {

class Character;
class UniformProto;

/// A saved look: a member's name, or a number that the draw of an unset look gives beyond the named ones (from 1 to
/// the number of members less one). Null for anything else.
template<engine::NamedEnum E>
std::optional<E> ParseSkin(std::string_view text)
{
    if (const std::optional<E> member = engine::ParseEnum<E>(text))
        return member;
    const std::optional<int> number = engine::Text::ParseInt(text);
    if (number && *number >= 1 && *number < static_cast<int>(engine::EnumValues<E>().size()))
        return static_cast<E>(*number);
    return std::nullopt;
}

/// An item that shows in one of several looks.
class SkinItem : public Item {
public:
    /// `Random` is settled on the first showing on a character, and then saved.
    NESTED_NAMED_ENUM(Skin, Unique1 = -1, Random, NoSkin, Skin_1, Skin_2);

    Skin skin = Skin::Random;

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
};

/// Clothing for one of the wearable slots.
class Uniform : public SkinItem {
public:
    static constexpr std::string_view UniformDisabledKey = "__UNIFORM_DISABLE";

    Shared<UniformProto> Prototype() const;

    /// A switchable wearable that is on; the off state is a keyword, so it is saved with the item.
    bool Enabled() const { return !HasKey(UniformDisabledKey); }
    void SetEnabled(bool enabled);

    /// What it gives the wearer this tick, by its rules.
    void CollectModifiersByRule(Modifiers& modifiers, const Character& wearer);

protected:
    void DeserializeProto(const Json& node) override;

private:
    bool RulesHold(const Character& wearer) const;
    bool IgnoresPenalties(const Character& wearer) const;
};

class Gasmask : public Uniform {};

} // namespace Zelk

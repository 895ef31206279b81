#pragma once

#include "rules/items/ItemProtos.h"

#include <cstdint>

namespace Zelk {

/// What all weapons of one sort share.
class WeaponProto : public KindProto<ItemProto, "Weapon", "Weapon"> {
public:
    enum class WeaponPerkEx : std::uint32_t {
        None = 0,
        KMS = 1u << 9,
        MS = 1u << 10,
    };

    WeaponPerkEx PerksEx = WeaponPerkEx::None;

    /// Every given bit is set.
    bool HasPerkEx(WeaponPerkEx flags) const
    {
        const auto bits = static_cast<std::uint32_t>(flags);
        return (static_cast<std::uint32_t>(PerksEx) & bits) == bits;
    }
};

} // namespace Zelk

#pragma once

#include "rules/items/Item.h"

#include <cstdint>

namespace Zelk {

class ExplosiveProto;

/// A grenade, a mine or a charge. Armed, it goes off at a world time wherever it is: in a level, or dropped first out
/// of whoever carries it.
class Explosive : public Item {
public:
    static constexpr std::int64_t NotArmed = -1;

    /// The world time in milliseconds at which it goes off; negative while not armed.
    std::int64_t m_Timer = NotArmed;

    Shared<ExplosiveProto> Prototype() const;
    bool IsArmed() const { return m_Timer >= 0; }

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    /// An armed charge never joins a stack, so that its countdown is not lost.
    bool Collectable() const override;

    /// Ignored for a negative count of seconds.
    void SetTimer(int seconds);
    /// Adds one more timer for `m_Timer`; nothing takes one away.
    void CheckTimer();
    void OnTimer();
    /// Drops a carried charge at its holder's place and sets it off.
    void SpawnAndBoomItem();

protected:
    void DeserializeProto(const Json& node) override;
};

} // namespace Zelk

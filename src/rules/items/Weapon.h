#pragma once

#include "rules/items/Item.h"
#include "rules/items/ShotMode.h"

namespace Zelk {

class AmmoProto;
class Character;
class WeaponProto;

/// Rounds of one sort: loose in an inventory, or loaded in a weapon.
class Ammo : public Item {
public:
    Shared<AmmoProto> Prototype() const;

protected:
    void DeserializeProto(const Json& node) override;
};

/// A weapon, also the bare hands of a character. It carries its loaded rounds, a jam and the chosen mode.
class Weapon : public Item {
public:
    Weapon();

    /// The loaded rounds: their prototype is the sort, their count the rounds in the magazine.
    Shared<Zelk::Ammo> Ammo;
    bool jam = false;
    ShotMode shotMode = ShotMode::Single;

    Shared<WeaponProto> Prototype() const;

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    /// A loaded or jammed weapon never joins a stack, so that no round and no jam is lost; an empty one stacks as its
    /// prototype says.
    bool Collectable() const override;
    int TotalWeight() const override;
    /// The weapon and its loaded rounds.
    int RawCostPerOne() const;
    /// In percent, not clamped.
    int GetChance(const Character& c, ShotMode mode, int distance, int targetAC) const;

protected:
    void DeserializeProto(const Json& node) override;

private:
    bool HasLoadedRounds() const;
};

} // namespace Zelk

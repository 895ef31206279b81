#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Zelk {

class Inventory;
class Item;

/// A character's statistics sheet: counters, kills by creature and attacks by weapon.
class CharacterResults {
public:
    NESTED_NAMED_ENUM(Data, JoinTime, CollectMoney, TargetAttack, TargetHit, DamageTaken, DamageReceived, DamageMax,
                      Crits, Stun, Items, Recipes, Unlock, Locations, Encounters, Alcohol, CatchFish, Ciggy, Ganja, Sex,
                      AmmoCount, Craft, Drugs, Svekla, Battles, CollectAmmo, MAX);

    static constexpr int Count = engine::ToInt(Data::MAX);

    engine::OrderedMap<std::string, int> kills;
    engine::OrderedMap<std::string, int> weapons;
    std::array<std::int64_t, Count> data{};

    void AddData(Data type, std::int64_t value);
    /// Keeps the larger.
    void AddDataMax(Data type, std::int64_t value);
    std::int64_t GetData(Data type) const;
    void Attack(const std::string& proto, int value);
    void Kill(const std::string& proto, int value);
    /// Counts the pieces taken: money, rounds or other items.
    void CheckMoney(const Item& item);
    void CheckMoney(const Inventory& inventory);
    /// The weapon used most; of equal counts the one met last. None when no weapon was used.
    std::optional<std::string> GetBestWeapon() const;

    void Serialize(Json& node) const;
    void Deserialize(const Json& node);
};

} // namespace Zelk

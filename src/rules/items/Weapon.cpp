/*
 * Loads, saves and values weapons together with the rounds inside them. The loaded rounds are an
 * Ammo item of their own, made with the weapon, and a missing prototype on it means that nothing
 * is loaded. Saving, stacking and cost all test that prototype before they count rounds.
 */
#include "rules/items/Weapon.h"

#include "engine/core/Build.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "rules/items/WeaponProto.h"

namespace Zelk {

Shared<AmmoProto> Ammo::Prototype() const
{
    return mProto.As<AmmoProto>();
}

void Ammo::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<AmmoProto>(EntityProto::KindPath(AmmoProto::KindFolder), node["proto"].AsString());
}

// The other methods use Ammo without a null test, so it has to exist from the start. The member
// hides the class of the same name, hence Zelk::Ammo.
Weapon::Weapon() : Ammo(MakeShared<Zelk::Ammo>()) {}

Shared<WeaponProto> Weapon::Prototype() const
{
    return mProto.As<WeaponProto>();
}

void Weapon::Serialize(Json& node) const
{
    Item::Serialize(node);
    // Rounds without a prototype, a clear jam and the Single mode are left out of the save;
    // Deserialize leaves the field alone for each missing key.
    if (Ammo->Prototype())
        Ammo->Serialize(node.Set("ammo", Json::Object()));
    if (jam)
        node.Set("jam", true);
    if (shotMode != ShotMode::Single)
        node.Set("shotMode", engine::ToInt(shotMode));
}

void Weapon::Deserialize(const Json& node)
{
    Item::Deserialize(node);
    const Shared<WeaponProto> prototype = Prototype();
    if (node.Has("ammo"))
        Ammo->Deserialize(node["ammo"]);
    // The rounds must be read before this test. With a capacity of 12, a saved count of 30 becomes
    // 12.
    if (prototype && Ammo->Prototype() && Ammo->Count() > prototype->AmmoCapacity) {
        Ammo->SetCount(prototype->AmmoCapacity);
        Log::Warning("Wrong Ammo Count, Clamped : {}", prototype->Name());
    }
    if (node.Has("shotMode"))
        shotMode = static_cast<ShotMode>(node["shotMode"].AsInt());
    if (node.Has("jam"))
        jam = node["jam"].AsBool();
    // This only warns, and only in development builds; the loaded rounds stay as they were read.
    if (engine::IsDevelopmentBuild() && prototype && prototype->Ammo.IsValid() && Ammo->Prototype()) {
        const Shared<AmmoProto> defaultAmmo = prototype->Ammo.Get();
        if (defaultAmmo && defaultAmmo->Type != Ammo->Prototype()->Type)
            Log::Warning("Wrong Ammo Proto : {}", prototype->Name());
    }
}

void Weapon::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<WeaponProto>(EntityProto::KindPath(WeaponProto::KindFolder), node["proto"].AsString());
}

bool Weapon::HasLoadedRounds() const
{
    const Shared<WeaponProto> prototype = Prototype();
    return prototype && prototype->Ammo.IsValid() && Ammo->Prototype();
}

bool Weapon::Collectable() const
{
    if (jam)
        return false;
    // An emptied magazine lets the weapon stack, but only as far as its prototype lets its pieces stack at all.
    if (HasLoadedRounds() && Ammo->Count() != 0)
        return false;
    return Item::Collectable();
}

int Weapon::TotalWeight() const
{
    const Shared<WeaponProto> prototype = Prototype();
    if (!prototype)
        return 0;
    return prototype->Weight * Count() + Ammo->TotalWeight();
}

int Weapon::RawCostPerOne() const
{
    const Shared<WeaponProto> prototype = Prototype();
    int cost = prototype ? prototype->Cost : 0;
    // The magazine counts by the round: a weapon of cost 100 with 10 rounds of cost 2 gives 120.
    if (const Shared<AmmoProto> ammo = Ammo->Prototype())
        cost += ammo->Cost * Ammo->Count();
    return cost;
}

} // namespace Zelk

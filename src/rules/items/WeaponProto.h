#pragma once

#include "rules/items/ItemProtos.h"
#include "rules/items/ShotMode.h"

#include <cstdint>

namespace Zelk {

class Character;

NAMED_ENUM(WeaponType, Unarmed, Pistol, Rifle, MeleeWeapon, UnarmedKick, Throw, UnarmedWeapon, ThrowWeapon,
           AssaultRifle, MachineGun);

NAMED_ENUM(WeaponPerk, Skinning = 1, Scope = 2, Pierce10 = 4, Pierce20 = 8, Stun5 = 16, Stun10 = 32, Stun20 = 64,
           Poisoning100_2 = 128, Poisoning100_5 = 256, Poisoning100_10 = 512, LongWeapon = 1024, RustWeapon = 2048,
           RustBlade = 4096, Stun40 = 8192, Stun60 = 16384, MidWeapon = 32768, EffectPoison = 65536, Crit10 = 131072,
           Crit15 = 262144, Crit20 = 524288, Crit50 = 1048576, Craftable = 2097152, Fuel = 4194304, Panic10 = 8388608,
           NightVision = 16777216, WoodWeapon = 33554432, Stun8 = 67108864, Crit2 = 134217728, Crit4 = 268435456,
           Stun2 = 536870912, Crit6 = 1073741824);
FLAG_ENUM(WeaponPerk);

NAMED_ENUM(WeaponPerkEx, Ghostbuster30 = 1, Ghostbuster70 = 2, RustBlade5 = 4, Stun15 = 8, Stun25 = 16, Pierce15 = 32,
           Crit5 = 64, Panic25 = 128, Poisoning100_50 = 256, KMS = 512, MS = 1024, Pierce50 = 2048, Projectile = 4096,
           Blind100 = 8192, RemoveProjectile = 16384, BreakingItem = 32768, Crit100 = 65536);
FLAG_ENUM(WeaponPerkEx);

/// `Explosion` and `Fire` are splash damage.
NAMED_ENUM(DamageTypeParam, Normal, Explosion, Laser, Fire, Electrical, Gauge);

/// What all weapons of one sort share, bare hands included.
class WeaponProto : public KindProto<ItemProto, "Weapon", "Weapon"> {
public:
    using WeaponPerkEx = Zelk::WeaponPerkEx;

    using DamageTypeParam = Zelk::DamageTypeParam;
    NESTED_NAMED_ENUM(ModeType, Shot, Kick, Punch, Stab, Swing, Chop, Throw, Slash, Shot_2, Burst, Burst_2, Aimed,
                      Kick_2, Kick_3, Kick_4, Kick_5, Ninja, Punch_2, Punch_3, Punch_4, Punch_5, Kick_6, Punch_6);
    NESTED_NAMED_ENUM(WeaponEffectType, Poison);

    /// One way of attacking; a mode that costs no action points is not offered.
    struct Mode {
        static void Describe(engine::Type<Mode>& type);

        /// Doubled for a throw by one who has the throwing perk.
        int GetRange(bool throwPerk) const;
        bool IsSwingOrChopOrSlash() const;

        int AP = 0;
        /// Grid cells.
        int Range = 0;
        int Shots = 0;
        int Dispersion = 0;
        WeaponProto::ModeType ModeType = ModeType::Shot;
        std::vector<AudioClipRef> Sounds;
    };

    /// The least final value of one kind that the weapon asks of its user.
    struct Requirement {
        static void Describe(engine::Type<Requirement>& type);

        ModifyType _type = ModifyType::None;
        int _value = 0;
    };

    struct WeaponEffect {
        static void Describe(engine::Type<WeaponEffect>& type);

        WeaponEffectType type = WeaponEffectType::Poison;
        EffectProtoRef effect;
    };

    static void Describe(engine::Type<WeaponProto>& type);

    /// A weapon without a model of its own has no stand-in template either.
    std::string_view TemplateFallback() const override { return HasModel ? FallbackName : ""; }
    Shared<Entity> CreateEntity() override;

    /// `Jam` is the reload with 2 action points; any other value outside the four gives `Single`.
    Mode GetMode(ShotMode mode) const;
    bool IsModeAviable(ShotMode mode) const;
    std::vector<Mode> GetAviableModes() const;
    int GetAPCost(const Character& c, ShotMode mode) const;
    /// The first requirement of that kind less `value`: the user's shortfall; 0 without one.
    int GetRequirementDiff(int value, ModifyType type) const;
    bool HasPerk(WeaponPerk flags) const { return engine::HasFlags(Perks, flags); }
    bool HasPerkEx(WeaponPerkEx flags) const { return engine::HasFlags(PerksEx, flags); }
    Shared<EffectProto> GetEffect(WeaponEffectType type) const;
    int GetCritChance() const;
    int GetStunChance() const;
    int CalcMidDamage(const Character& c, ShotMode mode) const;
    int GetWeaponAnimType() const;

    bool IsCloseCombat() const;
    bool IsRangedCombat() const { return !IsCloseCombat(); }
    bool IsUnarmed() const { return weaponType == WeaponType::Unarmed || weaponType == WeaponType::UnarmedKick; }
    bool IsUnarmedWeapon() const { return weaponType == WeaponType::UnarmedWeapon; }
    bool IsMeleeWeapon() const { return weaponType == WeaponType::MeleeWeapon; }
    bool IsThrowWeapon() const { return weaponType == WeaponType::Throw; }
    bool Shootable() const;
    bool Unloadable() const { return Ammo.IsValid() && !HasPerk(WeaponPerk::Fuel); }
    bool HasSplashDamage() const { return IsSplashDamage(DamageType); }
    static bool IsSplashDamage(DamageTypeParam type)
    {
        return type == DamageTypeParam::Explosion || type == DamageTypeParam::Fire;
    }

    bool HasModel = true;
    WeaponType weaponType = WeaponType::Pistol;
    /// Its default ammunition; a weapon without one takes none.
    AmmoProtoRef Ammo;
    int AmmoCapacity = 0;
    bool BothHands = false;
    /// A hand slot takes the whole stack.
    bool Stack = false;
    int DamageMin = 0;
    int DamageMax = 0;
    int DamageRadius = 1;
    int Fatality = 0;
    WeaponPerk Perks{};
    WeaponPerkEx PerksEx{};
    DamageTypeParam DamageType = DamageTypeParam::Normal;
    Mode Single;
    Mode Aimed;
    Mode Burst;
    Mode Reload;
    std::vector<WeaponEffect> Effects;
    std::vector<Requirement> Requirements;
    std::vector<AudioClipRef> NoAmmoSounds;
    std::vector<AudioClipRef> PreAttackSounds;
    std::vector<AudioClipRef> MissSounds;
};

} // namespace Zelk

#pragma once

#include "rules/prototypes/KindProto.h"
#include "rules/stats/Modifier.h"

namespace engine {
class AudioClip;
}

namespace Zelk {

/// What all items of one sort share. The kinds below differ in the folder of their assets, in the entity that they
/// make and in their own keys; weapons lie in "Weapon".
class ItemProto : public KindProto<EntityProto, "Item", "Item"> {
public:
    static void Describe(engine::Type<ItemProto>& type);

    /// The price of one piece.
    int Cost = 0;
    /// Grams of one piece.
    int Weight = 0;
    /// Pieces of this prototype stack.
    bool Collectable = true;
    /// What the item gives its holder while it counts.
    std::vector<Modifier> Modifiers;
};

class AmmoProto : public KindProto<ItemProto, "Ammo", "Ammo"> {
public:
    NESTED_NAMED_ENUM(AmmoType, AmmoNone, Ammo10mm, Ammo5_45mm, Ammo9mm, Ammo12g, Ammo7_62mm, Ammo307cal, Ammo14_5mm,
                      Ammo7mm_54R, AmmoBB, AmmoBolt, Ammo356cal, AmmoPB, AmmoFuel, Ammo6_49mm, AmmoRubber);

    static void Describe(engine::Type<AmmoProto>& type);

    AmmoType Type = AmmoType::AmmoNone;
    int ArmorMod = 0;
    int ResistanceMod = 0;
    float DamageMod = 1;
    /// Bullets in one round.
    int Bullet = 1;
    int Dispersion = 0;
};

using AmmoType = AmmoProto::AmmoType;

class ExplosiveProto : public KindProto<ItemProto, "Explosive", "Explosive"> {
public:
    static void Describe(engine::Type<ExplosiveProto>& type);

    int DamageMin = 0;
    int DamageMax = 0;
    /// Grid cells.
    int DamageRadius = 0;
    /// One of them plays when it goes off.
    std::vector<AudioClipRef> BoomSounds;
};

class ConsumableProto : public KindProto<ItemProto, "Consumable", "Consumable"> {
public:
    NESTED_NAMED_ENUM(ConsumablePerk, IsFuel = 1, Unused = 2);
    NESTED_FLAG_ENUM(ConsumablePerk);

    static void Describe(engine::Type<ConsumableProto>& type);

    const std::vector<EffectProtoRef>& Effects() const { return _effects; }
    bool HasPerk(ConsumablePerk flags) const { return engine::HasFlags(Perks, flags); }

    std::vector<EffectProtoRef> _effects;
    bool canUseInBattle = true;
    /// What is left after use, such as an empty bottle.
    ItemProtoRef waste;
    std::vector<AudioClipRef> useSounds;
    /// The action points needed to use it on another character.
    int UseAP = 2;
    /// Grid units, when used on another character.
    int UseDistance = 1;
    ConsumablePerk Perks{};
    /// Set on the taker's animator when not empty.
    std::string AnimationTrigger;
};

NAMED_ENUM(UniformType, Cap, Armor, Backpack, Mask);
NAMED_ENUM(UniformPerk, Shield = 1, Pet = 2, NightVision = 4, Switchable = 8, Flashlight = 16, OZK = 32,
           PumpkinHead = 64);
FLAG_ENUM(UniformPerk);

class UniformProto : public KindProto<ItemProto, "Uniform", "Uniform"> {
public:
    NESTED_NAMED_ENUM(AppearanceMask, Hair = 1, Beard = 2);
    NESTED_FLAG_ENUM(AppearanceMask);
    NESTED_NAMED_ENUM(RulesCondition, Less, Greater);
    NESTED_NAMED_ENUM(RuleEx, OnlyWithOneHandedSlot = 1, OnlyInDark = 2, OnlyInSunny = 4);
    NESTED_FLAG_ENUM(RuleEx);

    /// A condition on the wearer's final value of one kind.
    struct Rules {
        static void Describe(engine::Type<Rules>& type);

        ModifyType modifierType = ModifyType::None;
        RulesCondition condtion = RulesCondition::Less;
        int value = 0;
    };

    static void Describe(engine::Type<UniformProto>& type);

    bool HasPerk(UniformPerk flags) const { return engine::HasFlags(Perks, flags); }
    bool HasRuleEx(RuleEx flags) const { return engine::HasFlags(rulesEx, flags); }
    bool IsArmorType() const
    {
        return UniformType == Zelk::UniformType::Cap || UniformType == Zelk::UniformType::Armor;
    }
    const CreatureProtoRef& GetClothes(bool forMale) const { return forMale ? ClothesForMale : ClothesForFemale; }

    Zelk::UniformType UniformType = Zelk::UniformType::Armor;
    AppearanceMask HideMask{};
    /// For a shield, its chance in percent to block a hit.
    int ArmorDurability = 0;
    /// All must hold for the item to give anything.
    std::vector<Rules> rules;
    RuleEx rulesEx{};
    UniformPerk Perks{};
    CreatureProtoRef ClothesForMale;
    CreatureProtoRef ClothesForFemale;
    SpriteRef EquipIcon;
    AudioClipRef soundFit;
};

class MemoProto : public KindProto<ItemProto, "Memo", "Memo"> {
public:
    static void Describe(engine::Type<MemoProto>& type);

    /// The graph that shows the memo's text.
    TextResourceRef note;
};

/// A counter of radiation, held in a hand.
class GeigerProto : public KindProto<ItemProto, "Item", "Geiger"> {
public:
    static void Describe(engine::Type<GeigerProto>& type);

    float SqrRadius() const { return _radius * _radius; }

    AudioClipRef _clip;
    float _radius = 0;
};

/// A scanner is a `Geiger` item of its own prototype.
class ScannerProto : public KindProto<ItemProto, "Item", "Geiger"> {
public:
    static void Describe(engine::Type<ScannerProto>& type);

    const AudioClipRef& Clip() const { return _clip; }
    float Radius() const { return _radius; }

    AudioClipRef _clip;
    float _radius = 0;
};

/// Marks the items that count as fishing rods.
class FishingRodProto : public KindProto<ItemProto, "Item", "Item"> {};

} // namespace Zelk

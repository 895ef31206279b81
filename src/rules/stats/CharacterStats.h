/*
 * Defines the enumerations that character rules share and the translations between them. The perk
 * list is a macro, so that the enumeration and its table of names are made from one source. Each
 * binding wraps a lookup function and leaves the caller to choose between an optional result and
 * an exception. Member names matter beyond readability, since the bindings are mostly matched by
 * them.
 */
#pragma once

#include "rules/stats/Modifier.h"

#include <optional>

// Listed apart from the enumeration, because one of them goes by another name in data.
#define ZELK_PERKS                                                                                                     \
    None, Entomologist, RogueSlang, Possessed, Vovan, BlackBelt, MorphineDoctor, Cannibal, HobbyEngineer, SexAppeal,   \
        Glutton, ChildProdigy, Shifty, Goon, Pathfinder, Rojo, Chaos, SP_MasterMelee, SP_MeleeHeal, SP_MeleeAC,        \
        SP_MeleeArmor, SP_MeleeAssasin, SP_MeleeStun, SP_MeleeAP, SP_MeleeShieldArmor, SP_MeleeShieldBless,            \
        SP_MeleeCrit, SP_MeleeAddDamge, SP_Doc, SP_NoDrugAddiction, SP_NoAlcoAddiction, SP_MasterPisol,                \
        SP_MasterRifle, SP_MasterAuto, SP_Sequence, SP_IA, SP_IgnoreCloseRange, SP_HP, SP_Praetorian, SP_Wanderer,     \
        SP_Reload, SP_Shot, SP_NoST, SP_Sniper, SP_Alertness, SP_CarryWeight, SP_Craft, SP_RustWeapon, SP_StunBlock,   \
        SP_ToxicRadResistance, SP_Throw, SP_Dynamit, SP_Fire, SP_Rest, SP_Hunger, SP_BarterDiscount, SP_Fishman,       \
        SP_Monster, SP_Damage2x, SP_AddSkill, SP_Lockpick, SP_Sneak, SP_ToxicHeal, SP_MistAC, SP_Hunting, SP_Bookman,  \
        SP_CraftWeaponDamage, SP_NightVision, SP_AddExp, SP_Duel, SP_FastPistol, SP_DOG_Meal, SP_DOG_HP, SP_DOG_Heal,  \
        SP_DOG_AP, SP_DOG_Rest, SP_DOG_Defence, SP_DOG_ArmorClass, SP_DOG_Armor2x, SP_DOG_ArmorFit, SP_DOG_MPC,        \
        SP_DOG_NoPanic, SP_DOG_Dodge, SP_DOG_StunBlock, SP_DOG_CarryWeight, SP_DOG_Watchdog, SP_DOG_Sneak,             \
        SP_DOG_Frisbie, SP_DOG_PanicAttack, SP_DOG_StunAttack, SP_DOG_AI, SP_DOG_Damage, SP_DOG_Crit,                  \
        SP_DOG_FirstAttack, SP_DOG_Fatality, SP_DOG_Sequence, SP_DOG_FastAttack, SP_DOG_FAC, SP_DOG_Bulletproof,       \
        Prologue, PrologueStun, Vampire, CutSceneAttack, Special_Stalker, Special_Ranger, Hero, Technophobe, LoneWolf, \
        Diplomat, FrequentShooter, Ascetic, MinionFortune, Dealer, Leader, Jaeger, Goreyka, AnimalFriend,              \
        Special_Veteran, Special_Spec, Special_Op, NPC_Disease1_1, NPC_Disease1_2, NPC_Disease1_3, NPC_Disease1_4,     \
        NPC_Disease1_5, NPC_Disease1_6, NPC_Disease1_7, NPC_Disease1_8, NPC_Disease1_9, NPC_Disease1_10,               \
        NPC_Disease1_11, NPC_Disease2_1, NPC_Disease2_2, NPC_Disease2_3, NPC_Disease2_4, NPC_Disease2_5,               \
        SP_Tattoo_Starts, SP_Tattoo_Mother, SP_Tattoo_ZELK, SP_Tattoo_KingOfChukhans, SP_Tattoo_Lyarva,                \
        SP_Tattoo_Wings, SP_Zelk_Tripper, SP_Sophisticated_Curses, KMS, MS, CloseCombat

namespace Zelk {

/// A fixed translation from one enumeration into another.
template<class From, class To>
class Binding {
public:
    // Being constexpr, it lets the static bindings be constant-initialized; the function runs only
    // when a key is looked up.
    constexpr explicit Binding(std::optional<To> (*find)(From)) : _find(find) {}

    // The choice for keys that may have no row, since it returns an empty optional instead of
    // throwing.
    std::optional<To> Find(From key) const { return _find(key); }
    bool ContainsKey(From key) const { return _find(key).has_value(); }
    /// Throws for a key without a row.
    To operator[](From key) const { return _find(key).value(); } // NOLINT(bugprone-unchecked-optional-access)

private:
    // Must not be null, as each lookup calls it unchecked.
    std::optional<To> (*_find)(From);
};

/// The vocabulary of all rules about characters. Names and numbers are data: they stand in saves, graphs and text keys.
class CharacterStats {
public:
    NESTED_NAMED_ENUM(Primary, Strength, Perception, Endurance, Charisma, Intelligence, Agility, Luck);

    /// `NoUse` is an empty slot and `Max` the count.
    NESTED_NAMED_ENUM(Skill, SmallGuns, BigGuns, AutomaticFirearms, Unarmed, MeleeWeapons, Throwing, FirstAid, Crafting,
                      Sneak, Lockpick, Steal, Alertness, Science, NoUse, Speech, Barter, Gambling, Outdoorsman, Max);

    // The first seven are the primaries, then come the seventeen skills, then the derived values.
    // `Level` has to stay last because `StatCount` is taken from it, and a member placed after it
    // would fall outside the arrays of that size.
    NESTED_NAMED_ENUM(Stat, Strength, Perception, Endurance, Charisma, Intelligence, Agility, Luck, SmallGuns, BigGuns,
                      AutomaticFirearms, Unarmed, MeleeWeapons, Throwing, FirstAid, Crafting, Sneak, Lockpick, Steal,
                      Alertness, Science, Speech, Barter, Gambling, Outdoorsman, ActionPoints, ArmorClass, CarryWeight,
                      CriticalChance, DamageResistance, DamageResistanceHead, DamageResistanceShield, DamageThreshold,
                      DamageThresholdHead, HealingRate, HitPoints, MeleeDamage, ToxicResistance, RadiationResistance,
                      Sequence, SkillRate, NotUsed, Level);

    // Numbers follow the order of the list: `None` is 0, `Entomologist` 1, `RogueSlang` 2. A name
    // inserted in the middle shifts all that follow and changes the meaning of stored numbers, so
    // new perks belong at the end.
    enum class Perk : std::int32_t { ZELK_PERKS };
    // The argument only selects the overload for this enumeration; its value is not used.
    friend const engine::EnumTable& DescribeEnum(Perk);

    // Counting from 0, `Level` is 41, so there are 42 stats, with `NotUsed` taking up a slot of
    // its own.
    static constexpr int StatCount = static_cast<int>(Stat::Level) + 1;

    /// The seventeen real skills, in their order.
    static const std::vector<Skill>& Skills();

    // Only the seven primaries have a row. For a stat such as `ActionPoints`, indexing throws, so
    // check with `Find` or `ContainsKey` first.
    static const Binding<Stat, Primary> StatToPrimaryBinding;
    static const Binding<Primary, Stat> PrimaryToStatBinding;
    // Not a full inverse of the next binding: `NoUse` leads to `NotUsed`, but `NotUsed` has no row
    // that leads back.
    static const Binding<Stat, Skill> StatToSkillValueBinding;
    // Numbers cannot stand in for this lookup. `SmallGuns` is 0 as a skill and 7 as a stat, but
    // `Speech` is 14 and 20, because `NoUse` takes a number in between.
    static const Binding<Skill, Stat> SkillToStatValueBinding;
    // Every stat except `NotUsed` has a row.
    static const Binding<Stat, ModifyType> StatToModifyTypeBinding;
    /// `DamageThresholdShield` and `FireResistance` have no row.
    static const Binding<ModifyType, Stat> ModifyTypeToStatBinding;

    /// `None` for what is no real skill or primary.
    static ModifyType ToModifyType(Skill skill);
    // All seven primaries have a kind of the same name, so `None` results only from a number
    // outside the enumeration.
    static ModifyType ToModifyType(Primary primary);
};

using Perk = CharacterStats::Perk;
using Primary = CharacterStats::Primary;
using Skill = CharacterStats::Skill;
using Stat = CharacterStats::Stat;

} // namespace Zelk

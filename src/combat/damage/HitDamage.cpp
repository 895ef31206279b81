/*
 * Resolves one hit, from the struck body part to the damage dealt. ApplyHitDamage passes a single
 * HitState through a fixed chain: body part, armour, pierce chance, shield, critical, damage roll,
 * stun, perks. Each step reads what earlier ones left there and adds to it or overwrites it, so
 * changing the order changes the results. The finished numbers go to the victim's Damage, and
 * poison and the grudge of a bystander follow. ShieldShare and HitDamageNumber hold plain
 * arithmetic that depends on nothing but their arguments.
 */
#include "combat/damage/HitDamage.h"

#include "combat/damage/CriticalTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/factions/Relationship.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/control/CharacterControl.h"

#include <algorithm>
#include <cmath>

namespace Zelk {
namespace {

using Aim = CharacterComponent::Aim;
using ModeType = WeaponProto::ModeType;
using engine::Random;

// HitDamageNumber counts half the multiplier, so 2 leaves the rolled damage unchanged.
constexpr int PlainMultiplier = 2;
// A piercing hit divides both the threshold and the resistance by this; the resistance modifier is
// left whole.
constexpr int PiercedArmourDivisor = 5;
// The resistance modifier of a weapon that is not for close combat, used only when the hit has no
// ammo to supply its own.
constexpr int RangedResistance = 25;
constexpr int AimedBandBonus = 10;
// Far above 100 so that later deductions cannot undo the effect: a stun chance of 200 that loses
// 20 to each of the two stun block perks is still 160.
constexpr int NinjaChance = 200;
constexpr int StrayRelationLoss = 50;

/// Everything about the hit that grows as the rules are applied, in the order they apply.
struct HitState {
    Aim aim = Aim::Torso;
    int threshold = 0;
    int resistance = 0;
    int pierceChance = 0;
    int critChance = 0;
    // Starts as a plain hit and is raised only by a critical.
    float multiplier = PlainMultiplier;
    int stunChance = 0;
    // Provisional until RollStun, which clears it when the stun roll fails.
    int stunTurns = 0;
    int panicChance = 0;
    int dropChance = 0;
    int blindChance = 0;
    int swapAttackDir = 0;
    // Shifts the roll that picks the critical band, not the chance of a critical itself.
    int bandBonus = 0;
    bool critical = false;
    bool pierced = false;
    int damage = 0;
};

// A missing piece or prototype counts as 0, which leaves critical bonuses and pierce chances
// unreduced.
int ArmourDurability(const Shared<Uniform>& piece)
{
    const Shared<UniformProto> proto = piece ? piece->Prototype() : nullptr;
    return proto ? proto->ArmorDurability : 0;
}

// Eyes and head share the head armour and the cap.
bool IsHeadHit(Aim aim)
{
    return aim == Aim::Eyes || aim == Aim::Head;
}

Aim HeadOrEyes()
{
    return Random::Range(0, 100) >= 50 ? Aim::Head : Aim::Eyes;
}

// Picks the part in two stages. A shot that is not aimed may first have its part replaced by a
// random one; then some kick and punch modes impose their own, by the index of the blow in the
// series. Kick_4, for example, strikes the legs, then the torso, then the head or eyes. Modes
// without a rule here keep the part from the first stage.
Aim StruckBodyPart(const HitRequest& hit)
{
    Aim aim = hit.aim;
    if (hit.shotMode != ShotMode::Aimed && Random::Range(0, 100) <= 49)
        aim = static_cast<Aim>(Random::Range(1, 6));
    switch (hit.mode.ModeType) {
    case ModeType::Kick_5:
    case ModeType::Punch_5:
    case ModeType::Punch_6:
        return aim == Aim::Eyes ? aim : HeadOrEyes();
    case ModeType::Kick_6:
        if (hit.bullet == 0)
            return Aim::Legs;
        return aim == Aim::Eyes ? aim : HeadOrEyes();
    case ModeType::Kick_4:
        if (hit.bullet == 0)
            return Aim::Legs;
        if (hit.bullet == 1)
            return Aim::Torso;
        return Random::Range(0, 100) > 49 ? Aim::Head : Aim::Eyes;
    case ModeType::Punch_4:
        return hit.bullet == 2 ? Aim::Head : Aim::Torso;
    default:
        return aim;
    }
}

// The order of the steps matters: a first attack on an unhurt victim sets the chance to 100 and
// discards what was gathered, while later bonuses still add to it, so a stunned victim makes it
// 130. The sum is not capped, and the surplus counts, because Critical may cut the chance by a
// share for armour.
int PierceChance(const HitRequest& hit, const CharacterComponent& attacker, const CharacterComponent& victim)
{
    const WeaponProto& weapon = *hit.weapon;
    int p = attacker.HasPerk(Perk::SP_IA) && weapon.IsCloseCombat() ? 50 : 0;
    if (attacker.HasPerk(Perk::SP_DOG_AI))
        p += 10;
    if (attacker.HasPerk(Perk::SP_DOG_FirstAttack) && !victim.HasHurt())
        p = 100;
    if (victim.HasStun())
        p += 30;
    const bool pierce50 = weapon.HasPerkEx(WeaponPerkEx::Pierce50);
    const bool pierce15 = weapon.HasPerkEx(WeaponPerkEx::Pierce15);
    const bool pierce10 = weapon.HasPerk(WeaponPerk::Pierce10);
    if (pierce50 || pierce15 || pierce10 || weapon.HasPerk(WeaponPerk::Pierce20)) {
        // A piercing weapon whose lucky half misses still pierces as the plainer flags say, at worst by 20.
        if (pierce50 && Random::Range(0, 100) < 50)
            p += 100;
        else if (pierce15)
            p += 15;
        else if (pierce10)
            p += 10;
        else
            p += 20;
    }
    if (hit.shotMode == ShotMode::Aimed)
        p += 5;
    return p;
}

int ShieldOffset(Aim aim)
{
    switch (aim) {
    case Aim::Hands:
    case Aim::Legs:
        return 10;
    case Aim::Head:
        return 15;
    case Aim::Eyes:
        return 20;
    default:
        return 0;
    }
}

// Adds the shield's protection on top of the armour values, so those must already be set. The
// shield is looked for in the rucksack slot, and a stunned victim gets nothing from it.
void ApplyShield(HitState& state, CharacterComponent& attacker, CharacterComponent& victim, Character& record)
{
    const Shared<UniformProto> shield = record.Rucksack ? record.Rucksack->Prototype() : nullptr;
    if (victim.HasStun() || !shield || !shield->HasPerk(UniformPerk::Shield))
        return;
    const Shared<WeaponProto> inHand = record.GetWeaponProto();
    const bool twoHanded = inHand && inHand->BothHands;
    const float angle =
        CharacterComponent::SignedAngle(attacker.GetTransform().Forward(), victim.GetTransform().Forward());
    // Done before the dice, so it holds even when the shield then adds nothing.
    if (!twoHanded)
        state.swapAttackDir = 0;
    const int offset = shield->ArmorDurability - ShieldOffset(state.aim);
    if (attacker.DiceLuck(0, 100, 2, true) <= offset)
        return;
    int share = ShieldShare(angle, twoHanded);
    // The perk adds 15 percent of the share, not 15 points: 50 becomes 57 in whole numbers, and
    // 100 stays at the cap.
    if (victim.HasPerk(Perk::SP_MeleeShieldArmor))
        share = std::min(100, share + share * 15 / 100);
    CharacterFinalStats& stats = record.Stats();
    state.threshold += stats.DamageThresholdShield() * share / 100;
    state.resistance += stats.DamageResistanceShield() * share / 100;
    Log::Info("Shield DEBUG: {}%", share);
}

// Armour takes one point off for each full 100 of durability: a torso piece of 250 leaves 8 of 10,
// and one of 99 takes nothing. Hands and legs have a flat bonus.
int AimedCriticalBonus(Aim aim, Character& victim)
{
    switch (aim) {
    case Aim::Torso:
        return 10 - ArmourDurability(victim.Armor) / 100;
    case Aim::Eyes:
        return 15 - ArmourDurability(victim.Cap) / 100;
    case Aim::Head:
        return 10 - ArmourDurability(victim.Cap) / 100;
    case Aim::Hands:
    case Aim::Legs:
        return 5;
    default:
        return 0;
    }
}

// Besides returning the chance, sets the band bonus of an aimed shot, so it has to run before
// Critical reads that. Example: an aimed torso shot with 10 from the stats, 5 from the weapon, a
// margin of 45 and no armour gives 10 + 5 + 4 + 10 = 29.
int CriticalChance(HitState& state, const HitRequest& hit, CharacterComponent& attacker, Character& attackerRecord,
                   CharacterComponent& victim, Character& victimRecord)
{
    const WeaponProto& weapon = *hit.weapon;
    int cc = attackerRecord.Stats().CriticalChance();
    // Raises only the part that comes from the stats, by half: 15 becomes 22. The weapon's own
    // chance is added afterwards and is not raised.
    if (attacker.HasPerk(Perk::SP_Sniper) && weapon.HasPerk(WeaponPerk::Scope) && hit.shotMode == ShotMode::Aimed)
        cc += cc / 2;
    if (attacker.HasPerk(Perk::SP_DOG_Frisbie))
        cc += 20;
    int crit = weapon.GetCritChance() + cc;
    if (hit.shotMode == ShotMode::Aimed) {
        crit += hit.margin / 10 + AimedCriticalBonus(state.aim, victimRecord);
        state.bandBonus = AimedBandBonus;
    }
    if (weapon.IsCloseCombat()) {
        // The two perks do not add up: against an unhurt victim the first one takes the place of
        // the second.
        if (attacker.HasPerk(Perk::SP_MeleeAssasin) && !victim.HasHurt())
            crit += 100;
        else if (attacker.HasPerk(Perk::SP_MeleeCrit))
            crit += 5;
    }
    return crit;
}

// Replaces the critical with one effect drawn at random. The damage multiplier stays plain and the
// hit is not marked critical. A blind chance that the weapon brought is kept unless the draw
// raises it.
void NinjaStrike(HitState& state)
{
    const int blindAtStart = state.blindChance;
    state.stunChance = 0;
    state.stunTurns = 0;
    state.panicChance = 0;
    state.dropChance = 0;
    state.blindChance = blindAtStart;
    switch (Random::Range(0, 4)) {
    case 0:
        state.panicChance = NinjaChance;
        break;
    case 1:
        state.dropChance = NinjaChance;
        break;
    case 2:
        state.blindChance = NinjaChance;
        break;
    default:
        state.stunChance = NinjaChance;
        break;
    }
}

// Leaves the blind and pierce chances alone, because they come from the weapon and the perks and
// hold for plain hits too. The stun values restart from 0, and RollDamage and RollStun can still
// raise them.
void NoCritical(HitState& state)
{
    state.multiplier = PlainMultiplier;
    state.stunChance = 0;
    state.stunTurns = 0;
    state.panicChance = 0;
    state.dropChance = 0;
}

void Critical(HitState& state, const HitRequest& hit, CharacterComponent& attacker, Character& attackerRecord,
              Character& victimRecord)
{
    // Set before the table lookup, so a hit on a part without a table still counts as critical
    // although its effects are plain.
    state.critical = true;
    const Ref<Game>& game = Game::World();
    if (hit.firstCritical && game)
        game->Msg(false, "notification.battle.critical");
    // Margin, aim and luck make the critical worse: a draw of 55 with a margin of 60, an aimed
    // shot and luck 5 gives 55 + 6 + 10 + 5 = 76, which is band 3.
    const int roll = Random::Range(0, 101) + hit.margin / 10 + state.bandBonus + attackerRecord.Stats().Luck();
    const CriticalEffect* effect = FindCriticalEffect(state.aim, CriticalBand(roll));
    if (!effect) {
        NoCritical(state);
        return;
    }
    state.pierceChance += effect->pierceChance;
    // Armour cuts the whole chance gathered so far, not just the table's part: 28 against a
    // durability of 50 drops to 14. Hits on hands and legs are not reduced.
    if (state.aim == Aim::Torso)
        state.pierceChance -= state.pierceChance * ArmourDurability(victimRecord.Armor) / 100;
    else if (IsHeadHit(state.aim))
        state.pierceChance -= state.pierceChance * ArmourDurability(victimRecord.Cap) / 100;
    // These replace the earlier values, while the blind chance below is added, so that a weapon's
    // own blinding is not lost.
    state.stunChance = effect->stunChance;
    state.stunTurns = effect->stunTurns;
    state.panicChance = effect->panicChance;
    state.dropChance = effect->dropChance;
    state.blindChance += effect->blindChance;
    state.multiplier = effect->multiplier;
    if (attacker.HasPerk(Perk::Goreyka))
        state.multiplier *= 2;
}

void RollCritical(HitState& state, const HitRequest& hit, CharacterComponent& attacker, Character& attackerRecord,
                  CharacterComponent& victim, Character& victimRecord)
{
    const int crit = CriticalChance(state, hit, attacker, attackerRecord, victim, victimRecord);
    // A roll equal to the chance is still critical, so a chance of 0 does not rule one out.
    const int roll = Random::Range(0, 101);
    // An unarmed burst with this perk never reaches the normal critical, whatever was rolled.
    if (hit.weapon->IsUnarmed() && hit.shotMode == ShotMode::Burst && attacker.HasPerk(Perk::SP_Sneak)) {
        NinjaStrike(state);
        return;
    }
    if (roll > crit)
        NoCritical(state);
    else
        Critical(state, hit, attacker, attackerRecord, victimRecord);
}

struct DamageRange {
    int min = 0;
    int max = 0;
};

// An unarmed weapon adds to the bare hands instead of replacing them: 3 to 6 over hands of 1 to 4
// gives 4 to 10. If the character has no hands entry, the weapon's own range is used and a warning
// is logged.
DamageRange WeaponDamage(const WeaponProto& weapon, const Character& attacker)
{
    DamageRange range{weapon.DamageMin, weapon.DamageMax};
    if (weapon.weaponType != WeaponType::UnarmedWeapon)
        return range;
    if (const Shared<WeaponProto> hands = attacker.GetUnarmedWeaponProto(0)) {
        range.min += hands->DamageMin;
        range.max += hands->DamageMax;
    } else {
        Log::WarningOnce("{}: the weapon {} adds bare hands that the character does not have", attacker.Whereabouts(),
                         weapon.Name());
    }
    return range;
}

/// The damage through armour, before the perks.
void RollDamage(HitState& state, const HitRequest& hit, CharacterComponent& attacker, Character& attackerRecord,
                Character& victimRecord)
{
    const WeaponProto& weapon = *hit.weapon;
    DamageRange range = WeaponDamage(weapon, attackerRecord);
    float factor = hit.ammo ? hit.ammo->DamageMod : 1.0f;
    // Takes the place of the ammo's factor; the two are not multiplied.
    if (hit.shotMode == ShotMode::Burst && weapon.HasPerkEx(WeaponPerkEx::MS) && !attacker.HasPerk(Perk::SP_Sneak))
        factor = 3.0f;
    CharacterFinalStats& victimStats = victimRecord.Stats();
    // Each half is rounded down by itself, so 7 and 5 give 3 + 2 = 5, not 6.
    const int build = victimStats.Endurance() / 2 + victimStats.Agility() / 2;
    int resistanceMod = 0;
    // In close combat strength is set against the victim's build: strength 8 against build 5 adds
    // 6 to the stun chance and 1 turn. Other weapons use a fixed 5 in place of strength.
    if (weapon.IsCloseCombat()) {
        CharacterFinalStats& attackerStats = attackerRecord.Stats();
        range.max += attackerStats.MeleeDamage();
        state.stunChance += (attackerStats.Strength() - build) * 2;
        state.stunTurns += (attackerStats.Strength() - build) / 2;
    } else {
        state.stunChance += (5 - build) * 2;
        state.stunTurns += (5 - build) / 2;
        resistanceMod = RangedResistance;
    }
    // The ammo's modifier replaces the value chosen above and is not added to it.
    if (hit.ammo)
        resistanceMod = hit.ammo->ResistanceMod;
    // Fire drops the resistance gathered so far, including the shield's share, but the threshold
    // still applies.
    if (weapon.DamageType == DamageTypeParam::Fire)
        state.resistance = victimStats.FireResistance();
    const int roll = Random::Range(range.min, range.max + 1);
    // Has to be settled before the damage is computed, since it decides how much armour counts.
    state.pierced = Random::Range(0, 100) < state.pierceChance;
    state.damage = HitDamageNumber(state.multiplier, factor, roll, state.threshold, state.resistance, resistanceMod,
                                   state.pierced);
}

// Runs after RollDamage because one perk needs to know whether the damage would kill. The perk
// steps go from additions to overrides, so the later ones win over whatever was summed before.
void RollStun(HitState& state, const HitRequest& hit, CharacterComponent& attacker, CharacterComponent& victim,
              Character& victimRecord)
{
    const WeaponProto& weapon = *hit.weapon;
    state.stunChance += weapon.GetStunChance();
    if (attacker.HasPerk(Perk::SP_MeleeStun) && weapon.IsCloseCombat())
        state.stunChance += 10;
    if (attacker.HasPerk(Perk::SP_DOG_StunAttack))
        state.stunChance += 10;
    if (victim.HasPerk(Perk::SP_StunBlock))
        state.stunChance -= 20;
    if (victim.HasPerk(Perk::SP_DOG_StunBlock))
        state.stunChance -= 20;
    const Ref<CharacterControl> victimControl = victim.GetController();
    if (attacker.HasPerk(Perk::SP_DOG_FAC) && victimControl && victimControl->HasPanic())
        state.stunChance = 100;
    if (attacker.HasPerk(Perk::Vovan)) {
        state.dropChance = 100;
        state.stunTurns = 2;
        // Judged on the damage before ApplyPerks changes it. A killing blow is turned into a head
        // hit here, after the armour and the critical were already worked out for the part first
        // struck.
        if (victimRecord.HP() - state.damage <= 0) {
            state.aim = Aim::Head;
            state.stunChance = 100;
            state.swapAttackDir = 0;
        } else {
            // Without the prologue perk the chance grows with the damage received: a value of 20
            // gives 60.
            state.stunChance = victim.HasPerk(Perk::PrologueStun) ? 100 : 3 * victimRecord.ReceivedDamage.Value();
        }
    }
    // Turns gathered from the critical and from strength count only if this roll succeeds; a
    // failed roll clears them all.
    if (Random::Range(0, 100) < state.stunChance)
        state.stunTurns += Random::Range(1, 3);
    else
        state.stunTurns = 0;
}

// Whole-number arithmetic that drops the fraction towards zero: 33 with 15 percent gives 37, and
// 25 with -10 percent gives 23.
int AddPercent(int value, int percent)
{
    return value + value * percent / 100;
}

bool WieldsPistol(const Character& character)
{
    const Shared<WeaponProto> weapon = character.GetWeaponProto();
    return weapon && weapon->weaponType == WeaponType::Pistol;
}

// Heals the attacker by the damage dealt, but only when it is at least 1 and the attacker is below
// full health.
void DrainLife(int damage, CharacterComponent& attacker, Character& attackerRecord)
{
    if (damage < 1 || !attacker.HasPerk(Perk::Vampire) || attackerRecord.HP() >= attackerRecord.Stats().HitPoints())
        return;
    attackerRecord.SetHP(attackerRecord.HP() + damage);
    if (const Ref<Game>& game = Game::World())
        game->Msg(true, "notification.battle.heal" + attacker.GetGenderPostID(), attacker.GetShortName(), damage);
    constexpr float DrainPopupWait = 0.5f;
    attacker.WhoopPopup("+" + std::to_string(damage), PlayerHUD::HealWhoopColor, DrainPopupWait, 1.0f);
}

// The bonuses compound in the order written, each rounded on its own: 40 with the 20 percent and
// then the 35 percent becomes 48 and then 64. Doubling or adding a share to a blow that armour
// stopped leaves it at 0.
void ApplyPerks(HitState& state, const HitRequest& hit, CharacterComponent& attacker, Character& attackerRecord,
                CharacterComponent& victim, Character& victimRecord)
{
    const WeaponProto& weapon = *hit.weapon;
    const bool human = victim.IsHuman();
    int u = state.damage;
    if (attacker.HasPerk(Perk::SP_Duel) && human && WieldsPistol(attackerRecord) && WieldsPistol(victimRecord))
        u = AddPercent(u, 15);
    if (weapon.HasPerk(WeaponPerk::Craftable) && attacker.HasPerk(Perk::SP_CraftWeaponDamage))
        u = AddPercent(u, 20);
    if (attacker.HasPerk(Perk::SP_Monster) && !human)
        u *= 2;
    if (attacker.HasPerk(Perk::Jaeger) && !human)
        u = AddPercent(u, 35);
    if (attacker.HasPerk(Perk::SP_Damage2x) && hit.shotMode == ShotMode::Aimed && weapon.IsRangedCombat() &&
        state.critical && human)
        u *= 2;
    // Looks at the health before this hit, and the quarter is rounded down: with 90 hit points the
    // limit is 22, so 21 qualifies and 22 does not.
    if (attacker.HasPerk(Perk::SP_DOG_Fatality) && victimRecord.HP() < victimRecord.Stats().HitPoints() / 4)
        u *= 2;
    if (victim.HasPerk(Perk::SP_DOG_FAC) && weapon.IsRangedCombat())
        u = AddPercent(u, -10);
    // Placed in the middle on purpose of the count: the bonuses above feed the healing, the ones
    // below do not.
    DrainLife(u, attacker, attackerRecord);
    if (victim.HasPerk(Perk::NPC_Disease1_8) && weapon.IsCloseCombat())
        u *= 2;
    // These points are added even when armour reduced the damage to 0, and a weapon with both
    // flags gets 100.
    const Shared<CreatureProto> body = victimRecord.creatureProto();
    if (body && body->HasAbility(CreatureProto::CreatureAbility::FromAnotherDimension)) {
        // Flat points, not a share: against what comes from another dimension even a weak blow tells.
        if (weapon.HasPerkEx(WeaponPerkEx::Ghostbuster30))
            u += 30;
        if (weapon.HasPerkEx(WeaponPerkEx::Ghostbuster70))
            u += 70;
    }
    state.damage = std::max(0, u);
}

// The first matching flag decides, from the smallest chance to the largest, so a weapon with
// several of them gets the smallest.
int PoisonChance(const WeaponProto& weapon)
{
    if (weapon.HasPerk(WeaponPerk::Poisoning100_2))
        return 2;
    if (weapon.HasPerk(WeaponPerk::Poisoning100_5))
        return 5;
    if (weapon.HasPerk(WeaponPerk::Poisoning100_10))
        return 10;
    if (weapon.HasPerkEx(WeaponPerkEx::Poisoning100_50))
        return 50;
    return 0;
}

// Two independent ways to poison: a roll that applies 100 to the victim's toxic value, and an
// effect that starts without a roll when the weapon carries it.
void Poison(const WeaponProto& weapon, Character& attackerRecord, CharacterComponent& victim)
{
    const Shared<Character> victimRecord = victim.GetCharacter();
    const int chance = PoisonChance(weapon);
    if (chance > 0 && Random::Range(0, attackerRecord.Stats().Luck() + 90) < chance) {
        if (Zelk::Toxic* toxic = victimRecord ? victimRecord->Toxic() : nullptr)
            toxic->Apply(100);
    }
    if (weapon.HasPerk(WeaponPerk::EffectPoison)) {
        if (const Shared<EffectProto> effect = weapon.GetEffect(WeaponProto::WeaponEffectType::Poison))
            victim.BeginEffect(effect, nullptr);
    }
}

/// The player's bullet that strays into a bystander turns the bystander, and once it is dead or hostile its faction.
void StrayHitGrudge(const HitRequest& hit, CharacterComponent& attacker, Character& attackerRecord,
                    CharacterComponent& victim)
{
    const Shared<Character> victimRecord = victim.GetCharacter();
    // Keeps the grudge to accidents of the player's side: shots by AI characters, hits on the
    // ordered target, on team mates and on those already hostile change nothing.
    if (attackerRecord.IsAI() || hit.orderedTarget || !victimRecord || victim.IsTeamMate() ||
        victimRecord->IsEnemy(attackerRecord.FractionIdx))
        return;
    victimRecord->AddRelationship(-StrayRelationLoss);
    const Ref<Game>& game = Game::World();
    // Tested after the loss above, because that loss may be what makes the victim hostile.
    if (game && (victim.IsDead() || victim.IsEnemyByFractionIdx(attackerRecord.FractionIdx)))
        game->relationship().Set(attacker, victim, 0);
}

} // namespace

// The angle lies between the two forward directions, so a large one means that the fighters face
// each other. A shield beside a one-handed weapon gives 100 at an angle of 150, 50 at 90 and 0 at
// 30. With a two-handed weapon it is the reverse: only the last case, a blow from behind, gives
// 50. Exactly 120 counts as the side and exactly 60 as the back, and the sign does not matter.
int ShieldShare(float angle, bool twoHanded)
{
    constexpr float Facing = 120;
    constexpr float Side = 60;
    const float spread = std::abs(angle);
    if (spread > Facing)
        return twoHanded ? 0 : 100;
    if (spread > Side)
        return twoHanded ? 0 : 50;
    return twoHanded ? 50 : 0;
}

// The threshold is taken off first, then the resistance as a percentage. Multiplier 4, factor 1,
// roll 20, threshold 10 and resistance 40 without a modifier give a blow of 30, of which 60
// percent gets through: 18. Pierced, the armour counts as 2 and 8, and the result is 35.
int HitDamageNumber(float multiplier, float factor, int roll, int threshold, int resistance, int resistanceMod,
                    bool pierced)
{
    const float divisor = pierced ? static_cast<float>(PiercedArmourDivisor) : 1.0f;
    const float blow = multiplier * 0.5f * factor * static_cast<float>(roll) - static_cast<float>(threshold) / divisor;
    // The floor of 0 keeps a negative modifier from letting more than the full blow through; it
    // can only cancel resistance.
    const float through =
        100.0f - std::max(static_cast<float>(resistanceMod) + static_cast<float>(resistance) / divisor, 0.0f);
    // Armour that stops the blow and a resistance that stops it are both no damage; their product must not turn
    // into a wound.
    if (blow <= 0 || through <= 0)
        return 0;
    return engine::RoundToInt(blow * through / 100.0f);
}

// An incomplete request is logged and gives an empty outcome without touching anyone.
HitOutcome ApplyHitDamage(const HitRequest& hit)
{
    const Ref<CharacterComponent> attacker = hit.attacker;
    const Ref<CharacterComponent> victim = hit.victim;
    const Shared<Character> attackerRecord = attacker ? attacker->GetCharacter() : nullptr;
    const Shared<Character> victimRecord = victim ? victim->GetCharacter() : nullptr;
    if (!hit.weapon || !attackerRecord || !victimRecord) {
        Log::Warning("{}: a hit without a weapon, an attacker or a victim does nothing",
                     attacker ? attacker->Whereabouts() : std::string("a hit"));
        return {};
    }
    HitState state;
    state.swapAttackDir = hit.swapAttackDir;
    // Set before the critical step, which adds to this value and does not reset it.
    state.blindChance = hit.weapon->HasPerkEx(WeaponPerkEx::Blind100) ? 100 : 0;
    state.aim = StruckBodyPart(hit);
    CharacterFinalStats& victimStats = victimRecord->Stats();
    // Fixed from the part struck now; a later change of the part does not bring in other armour.
    const bool headHit = IsHeadHit(state.aim);
    state.threshold = headHit ? victimStats.DamageThresholdHead() : victimStats.DamageThreshold();
    state.resistance = headHit ? victimStats.DamageResistanceHead() : victimStats.DamageResistance();
    state.pierceChance = PierceChance(hit, *attacker, *victim);
    ApplyShield(state, *attacker, *victim, *victimRecord);
    RollCritical(state, hit, *attacker, *attackerRecord, *victim, *victimRecord);
    RollDamage(state, hit, *attacker, *attackerRecord, *victimRecord);
    RollStun(state, hit, *attacker, *victim, *victimRecord);
    ApplyPerks(state, hit, *attacker, *attackerRecord, *victim, *victimRecord);

    // For the victim's Damage only a ranged burst counts as one; a burst of blows in close combat
    // does not.
    const bool burst = hit.weapon->IsRangedCombat() && hit.shotMode == ShotMode::Burst;
    const bool ops = hit.ammo && hit.ammo->Bullet == 1 && !hit.orderedTarget;
    victim->Damage(state.damage, attacker->GetTransform().Position(), *attacker, state.aim, burst, ops,
                   state.swapAttackDir, state.critical, state.stunTurns, hit.weapon->DamageType, state.pierced,
                   state.panicChance, state.dropChance, state.blindChance);
    // The victim may have died, and the battle may have ended, inside `Damage`: only the held references go on.
    if (state.damage >= 1 && victim)
        Poison(*hit.weapon, *attackerRecord, *victim);
    // Asks for no minimum damage, unlike the poison above: a stray bullet that armour stops still
    // gives offence.
    if (victim && attacker)
        StrayHitGrudge(hit, *attacker, *attackerRecord, *victim);
    return {state.damage, state.critical};
}

} // namespace Zelk

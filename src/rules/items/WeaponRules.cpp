// The weapon rules that combat, the AI and the item screens read: modes and their costs, chances, damage.

#include "rules/character/Character.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/world/RulesWorld.h"

#include <algorithm>
#include <utility>

namespace Zelk {

namespace {

constexpr int JamAP = 2;
constexpr int FastJamAP = 1;

// A surplus over a requirement comes out negative; cutting it to 0 keeps it from raising the
// chance.
int Positive(int value)
{
    return std::max(value, 0);
}

// The default covers the three unarmed types.
ModifyType SkillOfWeapon(WeaponType type)
{
    switch (type) {
    case WeaponType::Pistol:
        return ModifyType::SmallGuns;
    case WeaponType::Rifle:
        return ModifyType::BigGuns;
    case WeaponType::MeleeWeapon:
        return ModifyType::MeleeWeapons;
    case WeaponType::Throw:
    case WeaponType::ThrowWeapon:
        return ModifyType::Throwing;
    case WeaponType::AssaultRifle:
    case WeaponType::MachineGun:
        return ModifyType::AutomaticFirearms;
    default:
        return ModifyType::Unarmed;
    }
}

bool ShotsStraight(WeaponType type)
{
    return type == WeaponType::Rifle || type == WeaponType::AssaultRifle || type == WeaponType::MachineGun;
}

bool WearsNightVisionCap(const Character& c)
{
    if (!c.Cap || !c.Cap->Enabled())
        return false;
    const Shared<UniformProto> cap = c.Cap->Prototype();
    return cap && cap->HasPerk(UniformPerk::NightVision);
}

/// Shortfalls against the weapon's requirements, read from the user's final values.
class Shortfall {
public:
    Shortfall(const WeaponProto& weapon, const Character& c) : _weapon(weapon), _c(c) {}

    // Positive when the user lacks points, negative when he has more than asked, 0 without such a
    // requirement.
    int operator()(ModifyType type) const { return _weapon.GetRequirementDiff(_c.Stats().GetFinalValue(type), type); }

private:
    // Both are references, so the object must not outlive the weapon prototype and the character
    // it was built from.
    const WeaponProto& _weapon;
    const Character& _c;
};

// Perception less the difficulty d weighs 16 a point; e and g come off directly. A rifle's single
// shot at 5 cells with skill 80, Perception 6 and no shortfalls has d = 2, e = 30, g = 5: 80 + 4 *
// 16 - 30 - 5 = 109. The steps on g build on each other, so their order changes the result.
int RangedChance(const WeaponProto& w, const Character& c, const WeaponProto::Mode& m, ShotMode mode, int distance,
                 int skill, bool shield)
{
    const Shortfall req(w, c);
    int d = 2;
    if (req(ModifyType::Strength) > 0 && !c.HasPerk(Perk::SP_NoST))
        d = 2 + req(ModifyType::Strength);

    constexpr int BaseDifficulty = 30;
    int e = Positive(req(ModifyType::AutomaticFirearms)) + BaseDifficulty + Positive(req(ModifyType::SmallGuns)) +
            Positive(req(ModifyType::BigGuns)) + Positive(req(ModifyType::Throwing));
    if (distance <= 1) {
        constexpr int LongWeaponCloseRange = 20;
        constexpr int MidWeaponCloseRange = 10;
        // The perk turns the penalty into a gain: a long weapon brings e from 30 to 50 without it
        // and to 10 with it.
        const int sign = c.HasPerk(Perk::SP_IgnoreCloseRange) ? -1 : 1;
        if (w.HasPerk(WeaponPerk::LongWeapon))
            e += sign * LongWeaponCloseRange;
        else if (w.HasPerk(WeaponPerk::MidWeapon))
            e += sign * MidWeaponCloseRange;
    }

    // g starts as the distance, and missing Endurance lengthens it before the doubling: 5 cells
    // with 2 points short give 9, or 18 for a weapon that doesn't shoot straight.
    int g = distance;
    if (req(ModifyType::Endurance) > 0)
        g += 2 * req(ModifyType::Endurance);
    if (!ShotsStraight(w.weaponType))
        g *= 2;
    // Distance weighs by its square in a burst: 5 becomes 36. The second test matters because a
    // close-combat weapon also gets here when its mode is a throw.
    if (mode == ShotMode::Burst && !w.IsCloseCombat())
        g = (g + 1) * (g + 1);
    constexpr int DarkFrom = 5;
    // Darkness doubles only the part beyond 5, so 10 becomes 15. Any one of the weapon, the perk
    // or an enabled cap with night vision prevents it.
    if (!w.HasPerk(WeaponPerk::NightVision) && g > DarkFrom && IsDarkOutdoors() && !c.HasPerk(Perk::SP_NightVision) &&
        !WearsNightVisionCap(c))
        g = 2 * g - DarkFrom;
    constexpr int ScopeFrom = 6;
    // A scope acts last, on the distance already lengthened: 27 becomes 20 / 4 + 4 = 9. The
    // division drops the remainder.
    if (g > ScopeFrom && w.HasPerk(WeaponPerk::Scope))
        g = (g - 7) / 4 + 4;

    // Each point of d costs 16, so aiming is worth 16 and a shield without the perk takes 16.
    d += Positive(req(ModifyType::Agility)) - (mode == ShotMode::Aimed ? 1 : 0);
    if (shield && !c.HasPerk(Perk::SP_MeleeShieldBless))
        d += 1;
    constexpr int PerceptionWeight = 16;
    (void)m;
    return skill + (c.Stats().Perception() - d) * PerceptionWeight - e - g;
}

// Distance has no part here; GetChance has already tested the range. With Agility 6, skill 70, a
// plain single blow and no shortfalls, b is 2 and the chance is 4 * 14 + 70 - 40 = 86. A swing,
// chop or slash raises b to 3 and gives 72.
int CloseChance(const WeaponProto& w, const Character& c, const WeaponProto::Mode& m, ShotMode mode, int skill,
                bool shield)
{
    const Shortfall req(w, c);
    int b = 2 + Positive(req(ModifyType::Agility));
    if (req(ModifyType::Strength) > 0 && !c.HasPerk(Perk::SP_NoST))
        b += req(ModifyType::Strength);
    if (m.IsSwingOrChopOrSlash())
        b += 1;
    if (mode == ShotMode::Aimed)
        b -= 1;
    if (shield && !c.HasPerk(Perk::SP_MeleeShieldBless))
        b += 1;

    constexpr int AgilityWeight = 14;
    constexpr int BaseDifficulty = 40;
    const int endurance = req(ModifyType::Endurance) > 0 ? 2 * req(ModifyType::Endurance) : 0;
    return (c.Stats().Agility() - b) * AgilityWeight + skill - endurance - BaseDifficulty -
           Positive(req(ModifyType::Unarmed)) - Positive(req(ModifyType::Throwing)) -
           Positive(req(ModifyType::MeleeWeapons));
}

} // namespace

// Both conditions are needed for the doubling: a range of 10 becomes 20 only for a throw by one
// who has the perk.
int WeaponProto::Mode::GetRange(bool throwPerk) const
{
    return throwPerk && ModeType == ModeType::Throw ? Range * 2 : Range;
}

bool WeaponProto::Mode::IsSwingOrChopOrSlash() const
{
    return ModeType == ModeType::Swing || ModeType == ModeType::Chop || ModeType == ModeType::Slash;
}

WeaponProto::Mode WeaponProto::GetMode(ShotMode mode) const
{
    switch (mode) {
    case ShotMode::Aimed:
        return Aimed;
    case ShotMode::Burst:
        return Burst;
    case ShotMode::Reload:
        return Reload;
    case ShotMode::Jam: {
        // A copy, so the prototype's Reload keeps its own cost.
        Mode clearing = Reload;
        clearing.AP = JamAP;
        return clearing;
    }
    default:
        return Single;
    }
}

bool WeaponProto::IsModeAviable(ShotMode mode) const
{
    switch (mode) {
    case ShotMode::Single:
        return Single.AP > 0;
    case ShotMode::Aimed:
        return Aimed.AP > 0;
    case ShotMode::Burst:
        return Burst.AP > 0;
    case ShotMode::Reload:
        // Without default ammunition there is no reload to offer, whatever its cost.
        return Ammo.IsValid() && Reload.AP > 0;
    default:
        return false;
    }
}

std::vector<WeaponProto::Mode> WeaponProto::GetAviableModes() const
{
    std::vector<Mode> modes;
    for (const ShotMode mode : {ShotMode::Single, ShotMode::Aimed, ShotMode::Burst, ShotMode::Reload, ShotMode::Jam}) {
        if (IsModeAviable(mode))
            modes.push_back(GetMode(mode));
    }
    return modes;
}

// The first matching perk decides and the discounts don't add up: a pistol shot of 5 points costs
// 4 even with both attack perks.
int WeaponProto::GetAPCost(const Character& c, ShotMode mode) const
{
    const bool attack = mode != ShotMode::Reload && mode != ShotMode::Jam;
    if (c.HasPerk(Perk::SP_FastPistol) && weaponType == WeaponType::Pistol && attack)
        return GetMode(mode).AP - 1;
    if (c.HasPerk(Perk::SP_DOG_FastAttack))
        return mode == ShotMode::Jam ? FastJamAP : GetMode(mode).AP - 1;
    // Only pistols reload cheaper by this perk.
    if (mode == ShotMode::Reload && c.HasPerk(Perk::SP_Reload))
        return weaponType == WeaponType::Pistol ? Reload.AP - 1 : Reload.AP;
    return GetMode(mode).AP;
}

// For a requirement of 7, a value of 5 gives 2 and a value of 9 gives -2. Callers that want no
// credit for a surplus must cut it off themselves.
int WeaponProto::GetRequirementDiff(int value, ModifyType type) const
{
    const auto found = std::find_if(Requirements.begin(), Requirements.end(),
                                    [type](const Requirement& requirement) { return requirement._type == type; });
    return found == Requirements.end() ? 0 : found->_value - value;
}

Shared<EffectProto> WeaponProto::GetEffect(WeaponEffectType type) const
{
    for (const WeaponEffect& entry : Effects) {
        if (entry.type == type)
            return entry.effect.Get();
    }
    return nullptr;
}

// The tests go from the smallest chance up and the first match returns, so a weapon with both
// Crit5 and Crit20 gets 5. Keep that order when adding a flag.
int WeaponProto::GetCritChance() const
{
    if (HasPerk(WeaponPerk::Crit2))
        return 2;
    if (HasPerk(WeaponPerk::Crit4))
        return 4;
    if (HasPerkEx(WeaponPerkEx::Crit5))
        return 5;
    if (HasPerk(WeaponPerk::Crit6))
        return 6;
    if (HasPerk(WeaponPerk::Crit10))
        return 10;
    if (HasPerk(WeaponPerk::Crit15))
        return 15;
    if (HasPerk(WeaponPerk::Crit20))
        return 20;
    if (HasPerk(WeaponPerk::Crit50))
        return 50;
    if (HasPerkEx(WeaponPerkEx::Crit100))
        return 100;
    return 0;
}

// Goes upwards as GetCritChance does, so the smallest flag wins, but a weapon without any still
// stuns with 1.
int WeaponProto::GetStunChance() const
{
    if (HasPerk(WeaponPerk::Stun2))
        return 2;
    if (HasPerk(WeaponPerk::Stun5))
        return 5;
    if (HasPerk(WeaponPerk::Stun8))
        return 8;
    if (HasPerk(WeaponPerk::Stun10))
        return 10;
    if (HasPerkEx(WeaponPerkEx::Stun15))
        return 15;
    if (HasPerk(WeaponPerk::Stun20))
        return 20;
    if (HasPerkEx(WeaponPerkEx::Stun25))
        return 25;
    if (HasPerk(WeaponPerk::Stun40))
        return 40;
    if (HasPerk(WeaponPerk::Stun60))
        return 60;
    return 1;
}

int WeaponProto::GetWeaponAnimType() const
{
    switch (weaponType) {
    case WeaponType::Unarmed:
    case WeaponType::UnarmedKick:
    case WeaponType::UnarmedWeapon:
        return 0;
    case WeaponType::Throw:
        return 3;
    case WeaponType::MachineGun:
        return 9;
    default:
        // One-handed weapons use the number of their type, such as 1 for Pistol, so reordering
        // WeaponType would change the result.
        return BothHands ? 2 : engine::ToInt(weaponType);
    }
}

// Estimates a turn's damage as whole attacks times the middle damage. With 10 action points, a
// cost of 4 and damage of 10 to 21, that is 10 / 4 = 2 attacks of 15, so 30.
int WeaponProto::CalcMidDamage(const Character& c, ShotMode mode) const
{
    int cost = GetAPCost(c, mode);
    const Shared<Weapon> held = c.GetWeapon();
    // A held weapon with room for one round must reload for each shot, so the reload joins the
    // cost: 4 + 2 leaves one attack in 10 points instead of two.
    if (held && held->Prototype() && held->Prototype()->AmmoCapacity == 1)
        cost += held->Prototype()->GetAPCost(c, ShotMode::Reload);
    // A perk can bring a cost of 1 down to 0, which must not reach the division.
    if (cost == 0)
        return 0;
    return c.Stats().GetFinalValue(ModifyType::ActionPoints) / cost * ((DamageMin + DamageMax) / 2);
}

bool WeaponProto::IsCloseCombat() const
{
    return weaponType == WeaponType::Unarmed || weaponType == WeaponType::UnarmedKick ||
           weaponType == WeaponType::UnarmedWeapon || weaponType == WeaponType::MeleeWeapon;
}

bool WeaponProto::Shootable() const
{
    switch (weaponType) {
    case WeaponType::Pistol:
    case WeaponType::Rifle:
    case WeaponType::AssaultRifle:
    case WeaponType::MachineGun:
        return true;
    case WeaponType::Throw:
        // Of the Throw type, only two-handed weapons count as shooting.
        return BothHands;
    default:
        return false;
    }
}

// Gives 0 without a prototype, outside a running rules world or beyond the mode's range. Otherwise
// one of the two formulas gives the base, and the target's armor class comes off it point for
// point.
int Weapon::GetChance(const Character& c, ShotMode mode, int distance, int targetAC) const
{
    const Shared<WeaponProto> w = Prototype();
    if (!w || !RulesWorldRunning())
        return 0;
    const WeaponProto::Mode m = w->GetMode(mode == ShotMode::Jam ? ShotMode::Reload : mode);
    if (m.GetRange(c.HasPerk(Perk::SP_Throw)) < distance)
        return 0;

    // The mode decides, not the weapon type: a melee weapon being thrown uses the Throwing skill
    // and the ranged formula.
    const bool thrown = m.ModeType == WeaponProto::ModeType::Throw;
    const ModifyType skillType = thrown ? ModifyType::Throwing : SkillOfWeapon(w->weaponType);
    const int skill = c.Stats().GetFinalValue(skillType);
    const bool shield = c.HasShield();

    int chance = w->IsRangedCombat() || thrown ? RangedChance(*w, c, m, mode, distance, skill, shield)
                                               : CloseChance(*w, c, m, mode, skill, shield);
    chance -= targetAC;
    if (c.HasPerk(Perk::Pathfinder)) {
        constexpr int PathfinderBonus = 10;
        // The perk cuts both ways, so an aimed attack gains 20 points over any other mode from it.
        chance += mode == ShotMode::Aimed ? PathfinderBonus : -PathfinderBonus;
    }
    return chance;
}

} // namespace Zelk

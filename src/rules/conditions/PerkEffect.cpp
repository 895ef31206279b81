/*
 * Mirrors the owner's perks into flags at each update and turns those flags into stat modifiers
 * when they are collected. The update also grants perks, by the unarmed weapon or by a high combat
 * skill, and announces each through AddPerk. CollectModifiers has no access to the owner, so it
 * depends on the flags and the luck taken by the last update, while team size is read from the
 * world at the moment of the call.
 */
#include "rules/conditions/PerkEffect.h"

#include "engine/core/Text.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

/// A skill above this earns the perk of close combat.
constexpr int CloseCombatSkill = 198;

// The key is built from the enumerator's name in lower case, so renaming an enumerator also
// changes the text that is looked up.
std::string PerkText(Perk perk)
{
    return Localization::Localize("perks." + engine::Text::ToLower(engine::EnumName(perk)));
}

std::string CharacterName(const Character& character)
{
    const std::string role = character.CharProto() ? character.CharProto()->Name() : "";
    return Localization::Localize("character." + engine::Text::ToLower(role) + ".full");
}

} // namespace

void PerkEffect::AddPerk(Character& owner, Perk perk)
{
    const std::string perkText = PerkText(perk);
    if (owner.IsPlayer()) {
        Game::World()->Msg(true, "notification.you.perk", {perkText});
    } else {
        const Shared<CreatureProto> body = owner.creatureProto();
        // A teammate without a creature prototype gets the second form of the message.
        const bool male = body && body->IsMale();
        Game::World()->Msg(true, male ? "notification.teammate.perk" : "notification.teammate.perk_fm",
                           {CharacterName(owner), perkText});
    }
    owner.ProtoStats().PerksObservable.Add(perk);
}

// Null references in the list are skipped before IsHuman is called on them.
int PerkEffect::CountHumanTeamMates(const std::vector<Ref<CharacterComponent>>& teamMates)
{
    return static_cast<int>(std::ranges::count_if(
        teamMates, [](const Ref<CharacterComponent>& teamMate) { return teamMate && teamMate->IsHuman(); }));
}

void PerkEffect::OnUpdate(Character& owner, std::int64_t)
{
    CopyPerks(owner);
    _luck = owner.Stats().Luck();
    // Held perks are noted before any grant below, so a perk the character already has is not
    // announced as new.
    _ms = _ms || owner.HasPerk(Perk::MS);
    _kms = _kms || owner.HasPerk(Perk::KMS);
    _closeCombat = _closeCombat || owner.HasPerk(Perk::CloseCombat);

    GrantByUnarmedWeapon(owner);
    // The comparison is strict: a skill of 198 grants nothing, 199 in either skill is enough.
    if (!_closeCombat &&
        (owner.Stats().Unarmed() > CloseCombatSkill || owner.Stats().MeleeWeapons() > CloseCombatSkill)) {
        _closeCombat = true;
        AddPerk(owner, Perk::CloseCombat);
    }
}

// Plain copies, so a perk that is lost stops acting at the next update, unlike the flags that
// OnUpdate accumulates.
void PerkEffect::CopyPerks(const Character& owner)
{
    _possessed = owner.HasPerk(Perk::Possessed);
    _morphineDoctor = owner.HasPerk(Perk::MorphineDoctor);
    _cannibal = owner.HasPerk(Perk::Cannibal);
    _glutton = owner.HasPerk(Perk::Glutton);
    _childProdigy = owner.HasPerk(Perk::ChildProdigy);
    _pathfinder = owner.HasPerk(Perk::Pathfinder);
    _rojo = owner.HasPerk(Perk::Rojo);
    _chaos = owner.HasPerk(Perk::Chaos);
    _lonewolf = owner.HasPerk(Perk::LoneWolf);
    _leader = owner.HasPerk(Perk::Leader);
}

void PerkEffect::GrantByUnarmedWeapon(Character& owner)
{
    const Shared<WeaponProto> unarmed = Character::GetUnarmedWeaponProto(owner, 0);
    if (!unarmed)
        return;
    // MS takes the place of KMS. It is checked first and sets _kms as well, so the test below
    // cannot hand KMS back in the same call or a later one.
    if (!_ms && unarmed->HasPerkEx(WeaponProto::WeaponPerkEx::MS)) {
        _kms = true;
        _ms = true;
        owner.ProtoStats().PerksObservable.Remove(Perk::KMS);
        AddPerk(owner, Perk::MS);
    }
    if (!_kms && unarmed->HasPerkEx(WeaponProto::WeaponPerkEx::KMS)) {
        _kms = true;
        AddPerk(owner, Perk::KMS);
    }
}

// The blocks are independent, so their modifiers add up: Chaos and Possessed together give +2
// Strength.
void PerkEffect::CollectModifiers(Modifiers& modifiers)
{
    using enum ModifyType;
    const auto add = [&](std::initializer_list<Modifier> list) { modifiers.AddRange(list); };

    if (_lonewolf) {
        // Only human companions cancel the bonus; with a team of non-humans the second list still
        // applies.
        if (CountHumanTeamMates(Game::World()->GetAllTeamMates()) > 0)
            add({{Perception, -2}, {Outdoorsman, -20}, {Sequence, -7}});
        else
            add({{Perception, +2}, {Sequence, +5}, {CarryWeight, +10000}});
    }
    if (_leader) {
        // Every teammate counts here, human or not. With two of them: +14 Speech, +10 FirstAid and
        // Barter, -2 Perception and Agility.
        if (const int n = static_cast<int>(Game::World()->GetAllTeamMates().size()); n > 0)
            add({{Speech, 7 * n}, {FirstAid, 5 * n}, {Barter, 5 * n}, {Perception, -n}, {Agility, -n}});
    }
    if (_rojo)
        add({{DamageResistance, +6}, {DamageResistanceHead, +6}});
    if (_chaos)
        add({{Strength, +1}, {Endurance, +1}});
    if (_possessed)
        add({{Strength, +1}, {Intelligence, -1}, {Charisma, -1}});
    if (_morphineDoctor)
        add({{FirstAid, +10}, {Intelligence, +1}});
    if (_cannibal)
        add({{Outdoorsman, +15}, {Charisma, -2}});
    if (_glutton)
        add({{Endurance, +2}});
    if (_childProdigy)
        add({{Perception, +1}, {Charisma, +1}, {Intelligence, +1}});
    if (_pathfinder && _luck <= 2)
        add({{CriticalChance, +3}});
    // This value comes from SetSexappeal, not from the update, so it stays in force until it is
    // set again.
    if (_sexappeal >= 1)
        add({{Charisma, +2}, {Barter, +15}});
    if (_sexappeal <= -1)
        add({{Charisma, -2}, {Barter, -15}});
}

} // namespace Zelk

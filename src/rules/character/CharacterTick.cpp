/*
 * Advances a character by one tick and works out anew what currently changes its stats. Tick moves
 * the conditions and the active items in the hands forward first, so that UpdateModifiers sees
 * their new state. UpdateModifiers empties the shared _modifiers list, lets each Collect method
 * add its part and hands the result to _stats in one go. Because the list starts empty each time,
 * a bonus vanishes as soon as its cause does.
 */
#include "combat/control/PlayerControl.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/effects/Effect.h"
#include "rules/items/ActiveItem.h"
#include "rules/items/Uniform.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

/// Blindness hurts more while more than this is left of it.
constexpr std::int64_t BlindnessEasesWithin = 12 * WorldTime::HourInMs;

constexpr int StunnedArmorClass = -20;

/// HP% of the diseases: minus that share of the final hit points.
void AddHitPointsShare(Modifiers& modifiers, CharacterFinalStats& stats, int percent)
{
    // Multiplies before dividing, as percent / 100 would be 0 in whole numbers. With 85 hit points
    // and 20 percent this is 1700 / 100, so -17.
    modifiers.Add(ModifyType::HitPoints, -(stats.HitPoints() * percent / 100));
}

bool PlayerIsLeader()
{
    // Any link may be absent, from the game to the player's component and character; each gap
    // counts as no leader.
    const Ref<Game>& game = Game::World();
    if (!game || !game->Player())
        return false;
    const Ref<CharacterComponent>& component = game->Player()->GetCharacterComponent();
    const Shared<Character> player = component ? component->GetCharacter() : nullptr;
    return player && player->HasPerk(Perk::Leader);
}

std::int64_t NowOfTheWorld()
{
    const Ref<Game>& game = Game::World();
    return game ? game->worldTime().Time() : 0;
}

} // namespace

void Character::Tick(float delta)
{
    // Conditions advance only for the player and teammates. They count in milliseconds, so a delta
    // of 0.5 becomes 500.
    if (IsTeammateOrPlayer()) {
        const int milliseconds = engine::ToInt(delta * 1000.0f);
        for (const std::unique_ptr<Condition>& condition : _conditions)
            condition->Update(*this, milliseconds);
    }

    for (const Shared<Item>& item : MainItem) {
        if (const Shared<ActiveItem> active = item.As<ActiveItem>()) {
            active->SetEntityComponent(GetEntityComponent());
            active->UpdateActive(delta);
        }
    }

    UpdateModifiers();
    // Damage below zero would count as health beyond the maximum, so it ends at 0 on each tick.
    if (ReceivedDamage.Value() < 0)
        ReceivedDamage.Set(0);
}

void Character::UpdateModifiers()
{
    _modifiers.Clear();
    CollectStunAndGuard();
    if (HasPerk(Perk::SP_DOG_Defence))
        _modifiers.Add(ModifyType::ArmorClass, +5);
    if (ReceivedDamage.Value() >= 2 && HasPerk(Perk::SP_MistAC)) {
        // Whole-number division: damage of 10 adds 2, while 2 or 3 passes the check above but adds
        // 0.
        _modifiers.Add(ModifyType::DamageResistance, ReceivedDamage.Value() / 4);
        _modifiers.Add(ModifyType::DamageResistanceHead, ReceivedDamage.Value() / 4);
    }
    if (IsTeammate() && PlayerIsLeader()) {
        _modifiers.Add(ModifyType::Agility, +1);
        _modifiers.Add(ModifyType::Endurance, +1);
    }
    CollectDiseases();
    // Half of the current melee damage, rounded down: 7 gives 350 / 100, so +3.
    if (HasPerk(Perk::SP_MeleeAddDamge))
        _modifiers.Add(ModifyType::MeleeDamage, _stats->MeleeDamage() * 50 / 100);
    CollectBlindness();
    CollectWornAndHeld();
    if (HasPerk(Perk::SP_MeleeArmor)) {
        _modifiers.Add(ModifyType::DamageResistance, +4);
        _modifiers.Add(ModifyType::DamageThreshold, +1);
        _modifiers.Add(ModifyType::DamageResistanceHead, +4);
        _modifiers.Add(ModifyType::DamageThresholdHead, +1);
    }
    CollectArmourOfTheWounded();
    // Must come last: whatever is collected after this call would not count until the next update.
    _stats->ApplyModifiers(_modifiers);
}

void Character::CollectStunAndGuard()
{
    if (_stunLeft >= 1) {
        _modifiers.Add(ModifyType::ArmorClass, StunnedArmorClass);
        // A stunned character gets no armor class from saved points or from the melee perk.
        return;
    }
    if (_saveAP >= 1)
        _modifiers.Add(ModifyType::ArmorClass, _saveAP);
    if (HasPerk(Perk::SP_MeleeAC)) {
        // Holds the points still left, and the bonus is the rest of the maximum. With 10 points
        // and 4 left it is +6. With 3 saved it is +7, on top of the +3 added above.
        const int spent = _saveAP >= 1 ? _saveAP : _ap;
        _modifiers.Add(ModifyType::ArmorClass, _stats->ActionPoints() - spent);
    }
}

// Each disease perk is tested on its own, so several of them add up.
void Character::CollectDiseases()
{
    using enum ModifyType;
    if (HasPerk(Perk::NPC_Disease1_1))
        _modifiers.Add(Sequence, -1);
    if (HasPerk(Perk::NPC_Disease1_2)) {
        AddHitPointsShare(_modifiers, *_stats, 20);
        _modifiers.AddRange(
            std::initializer_list<Modifier>{{DamageThreshold, -3}, {DamageThresholdHead, -3}, {Sequence, -2}});
    }
    if (HasPerk(Perk::NPC_Disease1_3)) {
        AddHitPointsShare(_modifiers, *_stats, 20);
        _modifiers.AddRange(
            std::initializer_list<Modifier>{{Perception, -2}, {ActionPoints, -2}, {ArmorClass, -6}, {Sequence, -3}});
    }
    if (HasPerk(Perk::NPC_Disease1_5)) {
        AddHitPointsShare(_modifiers, *_stats, 40);
        _modifiers.AddRange(std::initializer_list<Modifier>{
            {ActionPoints, -2}, {DamageThreshold, -2}, {DamageThresholdHead, -2}, {ArmorClass, -10}, {Sequence, -6}});
    }
    if (HasPerk(Perk::NPC_Disease1_7))
        _modifiers.Add(Science, -10);
    if (HasPerk(Perk::NPC_Disease1_8))
        _modifiers.AddRange(std::initializer_list<Modifier>{{DamageThreshold, -5}, {DamageThresholdHead, -5}});
    if (HasPerk(Perk::NPC_Disease1_9)) {
        AddHitPointsShare(_modifiers, *_stats, 10);
        _modifiers.Add(ActionPoints, -1);
    }
    if (HasPerk(Perk::NPC_Disease1_10)) {
        AddHitPointsShare(_modifiers, *_stats, 50);
        _modifiers.Add(ActionPoints, -4);
    }
    if (HasPerk(Perk::NPC_Disease1_11))
        _modifiers.Add(Strength, -2);
}

void Character::CollectBlindness()
{
    const std::int64_t now = NowOfTheWorld();
    const std::int64_t end = _blindLeft.Value();
    if (now >= end)
        return;
    // With 20 hours left the penalty is -4. At exactly 12 hours left it is already -2, since the
    // comparison is strict.
    _modifiers.Add(ModifyType::Perception, now < end - BlindnessEasesWithin ? -4 : -2);
}

// The order matters: the no-stack call for the second hand weighs its modifiers against what is
// already in the list. Clothing held in a hand adds nothing; only the worn slots at the end count.
void Character::CollectWornAndHeld()
{
    // The second hand's modifiers take the place of smaller ones instead of adding to them.
    if (MainItem[0] && !MainItem[0].Is<Uniform>())
        MainItem[0]->CollectModifiers(_modifiers);
    if (MainItem[1] && !MainItem[1].Is<Uniform>())
        MainItem[1]->CollectModifiersNoStack(_modifiers);
    for (const std::unique_ptr<Condition>& condition : _conditions)
        condition->CollectModifiers(_modifiers);
    for (const Shared<Effect>& effect : Effects)
        effect->CollectModifiers(_modifiers);
    for (const Shared<Uniform>* worn : {&Cap, &Armor, &Mask, &Rucksack}) {
        if (*worn)
            (*worn)->CollectModifiersByRule(_modifiers, *this);
    }
}

void Character::CollectArmourOfTheWounded()
{
    // The limit is half the hit points, rounded down, and must be undercut: of 45 hit points the
    // half is 22, so 21 left is enough and 22 is not.
    if (!HasPerk(Perk::SP_DOG_Armor2x) || HP() >= _stats->HitPoints() / 2)
        return;
    _modifiers.Add(ModifyType::DamageResistance, _stats->DamageResistance() / 2);
    _modifiers.Add(ModifyType::DamageResistanceHead, _stats->DamageResistanceHead() / 2);
    _modifiers.Add(ModifyType::DamageThreshold, _stats->DamageThreshold() / 2);
    _modifiers.Add(ModifyType::DamageThresholdHead, _stats->DamageThresholdHead() / 2);
}

} // namespace Zelk

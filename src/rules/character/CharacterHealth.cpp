/*
 * Handles a character's harm, healing, effects and loss of memory. Health is not stored: it is the
 * final hit points less ReceivedDamage, so a change in the hit point statistic moves it at once.
 * The damage methods cut a blow to the health that is left, then report it by message and popup.
 * Amnesia turns spent points back into free ones through the points layer, which the final
 * statistics are computed from.
 */
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/Effect.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

/// The specialization perks, which loss of memory takes back.
constexpr Perk FirstSpecializationPerk = Perk::SP_MasterMelee;
// The range is tested by enum order with both ends included, so a perk placed between the two is
// taken back by Amnesia too.
constexpr Perk LastSpecializationPerk = Perk::SP_DOG_Bulletproof;

void ShowHarm(const Character& character, std::string_view sign, int amount, const Color& color)
{
    // A character without a scene component takes the harm with no popup.
    if (const Ref<CharacterComponent> component = character.GetCharacterComponent())
        component->WhoopPopup(fmt::format("{}{}", sign, amount), color, 0, 1);
}

float ShareLetThrough(int resistance)
{
    // Resistance 30 lets 0.7 through and 100 or more lets nothing through. A negative resistance
    // raises the share above 1: -20 gives 1.2.
    return static_cast<float>(100 - std::min(resistance, 100)) * 0.01f;
}

} // namespace

int Character::HP()
{
    return _stats->HitPoints() - ReceivedDamage.Value();
}

void Character::SetHP(int value)
{
    // The inverse of HP: with 50 hit points, setting 30 stores a damage of 20.
    ReceivedDamage.Set(_stats->HitPoints() - value);
}

void Character::RestoreHealth()
{
    ReceivedDamage.Set(0);
}

bool Character::HasDamage() const
{
    return ReceivedDamage.Value() > 0;
}

bool Character::RadiationDamage(int damage)
{
    const int hitPoints = _stats->HitPoints();
    // Cuts the blow to what is left: with 40 hit points and 35 received, 10 becomes 5. A character
    // already at zero gets 0 here, so the next test returns false with no message.
    if (damage + ReceivedDamage.Value() >= hitPoints)
        damage = hitPoints - ReceivedDamage.Value();
    if (damage <= 0)
        return false;
    Game::World()->Msg(true, "notification.battle.damage_radiation", {std::to_string(damage)});
    ReceivedDamage.Set(ReceivedDamage.Value() + damage);
    ShowHarm(*this, "-", damage, PlayerHUD::RedWhoopColor);
    return true;
}

void Character::ToxicDamage(int damage)
{
    const int hitPoints = _stats->HitPoints();
    if (damage + ReceivedDamage.Value() >= hitPoints)
        damage = hitPoints - ReceivedDamage.Value();
    if (damage <= 0)
        return;
    Game::World()->Msg(true, "notification.battle.damage_toxic", {std::to_string(damage)});
    ReceivedDamage.Set(ReceivedDamage.Value() + damage);
    ShowHarm(*this, "-", damage, PlayerHUD::RedWhoopColor);
}

void Character::HungerDamage(int damage)
{
    // Hunger alone leaves a hit point.
    const int hitPoints = _stats->HitPoints();
    // With 40 hit points and 35 received, 5 or more becomes 4. At one hit point left the result is
    // 0 and nothing happens.
    if (damage + ReceivedDamage.Value() >= hitPoints)
        damage = hitPoints - ReceivedDamage.Value() - 1;
    if (damage <= 0)
        return;
    Game::World()->Msg(true, "notification.battle.damage_hunger", {std::to_string(damage)});
    ReceivedDamage.Set(ReceivedDamage.Value() + damage);
    ShowHarm(*this, "-", damage, PlayerHUD::RedWhoopColor);
}

void Character::ToxicHeal(int heal)
{
    ReceivedDamage.Set(ReceivedDamage.Value() - heal);
    // Healing 5 when 3 was received ends at 0 and returns without a message or popup. Healing
    // exactly 3 is still reported.
    if (ReceivedDamage.Value() < 0) {
        ReceivedDamage.Set(0);
        return;
    }
    Game::World()->Msg(true, "notification.battle.heal_toxic", {std::to_string(heal)});
    if (heal >= 1)
        ShowHarm(*this, "+", heal, PlayerHUD::HealWhoopColor);
}

void Character::ApplyRadiation(float value, float threshold)
{
    // Resistance scales the value alone; the threshold is passed on as given.
    Radiation()->Apply(ShareLetThrough(_stats->RadiationResistance()) * value, threshold);
}

void Character::ApplyToxic(float value, float threshold)
{
    Toxic()->Apply(ShareLetThrough(_stats->ToxicResistance()) * value, threshold);
}

bool Character::HasEffect(const Shared<EffectProto>& proto) const
{
    return std::ranges::any_of(Effects, [&](const Shared<Effect>& effect) { return effect->Proto() == proto; });
}

void Character::RemoveEffect(const Shared<EffectProto>& proto)
{
    // Goes backwards because removing an entry shifts the later ones down, which would make a
    // forward loop skip one.
    for (int index = Effects.Count() - 1; index >= 0; --index) {
        if (Effects[index]->Proto() == proto)
            Effects.RemoveAt(index);
    }
}

void Character::RemoveFinishedEffects()
{
    for (int index = Effects.Count() - 1; index >= 0; --index) {
        if (Effects[index]->Done())
            Effects.RemoveAt(index);
    }
}

void Character::RemoveFirstEffectIfNotAloneSame(Shared<Effect> effect)
{
    int first = -1;
    for (int index = 0; index < Effects.Count(); ++index) {
        if (Effects[index]->Proto() != effect->Proto())
            continue;
        // The earliest effect of this prototype goes once a second one is found. One existing
        // effect therefore becomes two, while two stay two, with the newest at the end.
        if (first >= 0) {
            Effects.RemoveAt(first);
            break;
        }
        first = index;
    }
    Effects.Add(std::move(effect));
}

void Character::ClearAnyEffects()
{
    Effects.Clear();
    _blindLeft.Set(0);
    _panicLeft = 0;
}

void Character::Amnesia()
{
    CharacterProtoStats& points = ProtoStats();
    // Cleared before the primaries drop, as lower strength and endurance can reduce the hit points
    // below the damage already received.
    ReceivedDamage.Set(0);

    for (const Primary primary : engine::EnumValues<Primary>()) {
        // Refunds all but the one point that stays: a primary of 6 returns 5. The refund must come
        // before the reset, which overwrites the value it reads.
        points.FreeStatPointsObservable.Inc(points.GetPrimaryValue(primary) - 1);
        points.SetPrimaryValue(primary, 1);
    }
    for (const Skill skill : engine::EnumValues<Skill>()) {
        if (skill == Skill::Max)
            continue;
        points.FreeSkillPointsObservable.Inc(points.GetSkillBonus(skill));
        points.SetSkillBonus(skill, 0);
    }
    const int specLevel = points.SpecLevelObservable.Value();
    // Returns the sum of the steps climbed: level 4 gives 4 * 3 / 2 = 6, which is 1 + 2 + 3, and
    // level 1 gives 0.
    points.FreeSpecPointsObservable.Inc(specLevel * (specLevel - 1) / 2);
    points.SpecLevelObservable.Set(1);

    // The perks are collected first and removed in one call afterwards, so the set does not change
    // while it is being iterated.
    _perskToRemove.Clear();
    for (const Perk perk : points.PerksObservable) {
        if (perk >= FirstSpecializationPerk && perk <= LastSpecializationPerk)
            _perskToRemove.Add(perk);
    }
    CharacterProtoStats::PerksContainer::Members toRemove;
    for (const Perk perk : _perskToRemove)
        toRemove.Add(perk);
    points.PerksObservable.ExceptWith(toRemove);
    _perskToRemove.Clear();
}

} // namespace Zelk

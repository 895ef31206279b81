/*
 * Holds the judgements an AI fighter makes about itself and its shots: whether to heal, how much
 * danger to its own side is acceptable, and whether to aim at a body part or fire a burst. The
 * limits for healing and friendly fire come from an AITactic built anew at each call, so changed
 * keywords take effect at once. CanBurst joins the parts by comparing the risk from GetFFCth with
 * the limit from GetMaxFriedlyFire.
 */
#include "combat/ai/AITactic.h"
#include "combat/control/AIControl.h"
#include "engine/core/Scalar.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/effects/EffectProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"

#include <algorithm>

namespace Zelk {

namespace {

// Must not fall below HealAPCost, or the subtraction in CheckHeal could leave negative points.
constexpr int LeastHealAP = 2;
constexpr int HealAPCost = 2;
constexpr int AimDiceNeeded = 100;
constexpr int AimThresholdBase = 90;
constexpr int AimThresholdPerDifficulty = 8;

bool Heals(const Consumable& consumable)
{
    const Shared<ConsumableProto> proto = consumable.Prototype();
    if (!proto || !proto->canUseInBattle)
        return false;
    for (const EffectProtoRef& effectRef : proto->Effects()) {
        const Shared<EffectProto> effect = effectRef.Get();
        if (!effect)
            continue;
        // One Health applyer in one effect is enough to count as medicine.
        for (const EffectApplyer& applyer : effect->Applyers()) {
            if (applyer.Type() == EffectApplyer::ApplyerType::Health)
                return true;
        }
    }
    return false;
}

} // namespace

float AIControl::GetMaxFriedlyFire() const
{
    if (!IsBound())
        return AITactic::MaxFriendlyFire(AITactic::ShotMode::NotAlwaysCareful);
    return AITactic::MaxFriendlyFire(AITactic(Self()).shotMode);
}

void AIControl::CheckHeal()
{
    if (!IsBound())
        return;
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const float threshold = AITactic::HealThreshold(AITactic(*self).healMode);
    Inventory& inventory = character.GetInventory();
    // Health exactly at the threshold still heals: at 50, a character with 30 of 60 does and one
    // with 31 does not.
    if (character.AP() < LeastHealAP || HealthPercent(character.HP(), character.Stats().HitPoints()) > threshold ||
        inventory.IsEmpty())
        return;
    Shared<Consumable> medicine;
    // The loop does not stop at a match, so the last healing item in the inventory is the one
    // used.
    for (const Shared<Item>& item : inventory.GetItems()) {
        if (const Shared<Consumable> consumable = item ? item.As<Consumable>() : nullptr;
            consumable && Heals(*consumable))
            medicine = consumable;
    }
    if (!medicine)
        return;
    const Shared<ConsumableProto> proto = medicine->Prototype();
    Game::World()->Msg(true, "notification.battle.use" + self->GetGenderPostID(), self->GetShortName(),
                       proto->Caption());
    medicine->Apply(*self, nullptr);
    // Applying the medicine runs effects on the character, so the reference is tested again before
    // anything more is done with it.
    if (!self)
        return;
    // The last item is removed rather than left behind with a count of 0.
    if (medicine->Count() >= 2)
        medicine->SetCount(medicine->Count() - 1);
    else
        inventory.Remove(medicine);
    character.SetAP(character.AP() - HealAPCost);
    self->ShowAnimConsumableUse();
}

// The chance, from 0 to 1, that an attack from `from` hits at least one member of the own
// fraction.
float AIControl::GetFFCth(const Vector3& from, CharacterComponent& bestTarget) const
{
    if (!IsBound())
        return 0;
    Character& character = SelfCharacter();
    float p = 0;
    for (const auto& [other, chance] : Self().ChanceToHitAll(from, bestTarget, 0, false)) {
        if (!other)
            continue;
        const Shared<Character> record = other->GetCharacter();
        // Joins the chances as independent events: 0.2 and then 0.5 give 0.2 + 0.5 - 0.1 = 0.6,
        // not 0.7.
        if (record && !record->GetFraction().empty() && record->FractionIdx == character.FractionIdx)
            p = p + chance - p * chance;
    }
    return engine::Clamp(p, 0.0f, 1.0f);
}

bool AIControl::CanAIM(CharacterComponent& bestTarget, CharacterComponent::Aim& aimPart)
{
    using Aim = CharacterComponent::Aim;
    // Set before any exit, so a caller that gets false still finds a valid body part.
    aimPart = Aim::Torso;
    const int difficulty = engine::ToInt(Game::World()->GetGameDifficult());
    const int dice = Self().DiceLuck(0, 200, 1, true);
    // Higher difficulty makes aiming likelier. At difficulty 1 the dice must show 196 or more, at
    // difficulty 2 it takes 192.
    if (2 * difficulty + dice / 2 < AimDiceNeeded)
        return false;
    const int threshold = AimThresholdBase - AimThresholdPerDifficulty * difficulty;
    // The first part above the threshold wins, not the one with the best chance, so this order is
    // the preference. At difficulty 2 the chance must exceed 74.
    for (const Aim part : {Aim::Eyes, Aim::Head, Aim::Hands, Aim::Legs}) {
        const bool headshot = part == Aim::Eyes || part == Aim::Head;
        if (Self().CalcChanceToHit(bestTarget, ShotMode::Aimed, Self().GetAimAccuracy(part), headshot) > threshold) {
            aimPart = part;
            return true;
        }
    }
    return false;
}

bool AIControl::CanBurst(CharacterComponent& bestTarget)
{
    Character& character = SelfCharacter();
    const ShotMode before = character.GetShotMode();
    // The mode is switched so that the risk is worked out for a burst, and it must be restored
    // before returning. Ammunition and action points are not considered here.
    character.SetShotMode(ShotMode::Burst);
    const bool answer = GetFFCth(Self().GetTransform().Position(), bestTarget) <= GetMaxFriedlyFire();
    character.SetShotMode(before);
    return answer;
}

} // namespace Zelk

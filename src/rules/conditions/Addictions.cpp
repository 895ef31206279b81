/*
 * Carries out the rules of addictions and of short altered states, all driven by world time. An
 * intake through RiskAddiction::Bulk rolls against a chance that grows with the risk still
 * pending, and a hit stores the present time in _processTime. Level and the modifiers are then
 * worked out from that one timestamp, with no separate phase to keep in step. OnUpdate lets the
 * risk decay and frees characters who cannot be addicted.
 */
#include "rules/conditions/Addictions.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rules/character/Character.h"
#include "rules/conditions/ConditionRecord.h"

#include <algorithm>

namespace Zelk {

namespace {

// The end time is 36 hours after the intake, which leaves 24 hours of withdrawal after the first
// 12.
constexpr AddictionRules DrugRules = {
    .endAfter = 129'600'000,
    .preventedBy = Perk::SP_NoDrugAddiction,
    .logLine = "Bulk Drug: risk{}%, dice{}",
    .timerKey = "drugTimer",
    .riskKey = "drugRisk",
};

// Ends after 24 hours, so the withdrawal lasts 12.
constexpr AddictionRules AlcoholRules = {
    .endAfter = 86'400'000,
    .preventedBy = Perk::SP_NoAlcoAddiction,
    .logLine = "Bulk Aloc: risk{}% dice{}",
    .timerKey = "alcoTimer",
    .riskKey = "alocRisk",
};

constexpr int BaseHookChance = 7;
constexpr int FirstAidPerChancePoint = 20;
/// The chance grows by half with each pending step. Past this it can only be certain, and a risk from a damaged save
/// must not keep the loop going or make the number wrap.
constexpr int HighestHookChance = 1 << 24;

int RaiseByPendingSteps(int chance, int steps)
{
    // Below 2 the half rounds to 0 and the chance could not grow, so the loop stops. Three steps
    // take 7 to 10, 15 and 22.
    for (int step = 0; step < steps && chance >= 2 && chance < HighestHookChance; ++step)
        chance += chance / 2;
    return chance;
}

} // namespace

void RiskAddiction::OnUpdate(Character& owner, std::int64_t delta)
{
    // Gaining the preventing perk, or not being the player, ends a running addiction and wipes the
    // risk with it.
    if (_processTime != InactiveTime && (owner.HasPerk(_rules.preventedBy) || !owner.IsPlayer())) {
        _riskTime = 0;
        _processTime = InactiveTime;
    }
    if (_riskTime > 0)
        _riskTime = std::max(_riskTime - delta, std::int64_t{0});
}

void RiskAddiction::Bulk(Character& owner)
{
    if (owner.HasPerk(_rules.preventedBy) || !owner.IsPlayer())
        return;

    // Rounded up, so a step that has partly decayed still counts in full: a risk of one and a half
    // steps gives 2.
    const int pendingSteps = engine::CeilToInt(GetRiskCoeff(static_cast<double>(riskStep)));
    // First aid of 100 takes 5 points off, turning 7 into 2; the result is held at 0 or above.
    int chance = std::max(0, BaseChance(owner) - owner.Stats().FirstAid() / FirstAidPerChancePoint);
    chance = RaiseByPendingSteps(chance, pendingSteps);

    const int dice = Random::Range(0, 100);
    Log::Info(fmt::runtime(_rules.logLine), chance, dice);
    // Someone already hooked has the timer restarted whatever the dice say, which puts a
    // withdrawal back to the craving phase.
    if (dice < chance || Level() != ConditionLevel::Normal)
        _processTime = Now();
    // At 100 the intake is certain to hook, so piling up more risk would change nothing.
    if (chance < 100)
        _riskTime += riskStep;
}

bool RiskAddiction::InWithdrawal() const
{
    return _processTime != InactiveTime && Now() >= StartTime() && Now() < EndTime();
}

// Does nothing during the craving phase, and leaves the risk in place even when it ends a
// withdrawal.
void RiskAddiction::Anti()
{
    if (InWithdrawal())
        _processTime = InactiveTime;
}

void RiskAddiction::Reset()
{
    _riskTime = 0;
    _processTime = InactiveTime;
}

ConditionLevel RiskAddiction::Level() const
{
    if (_processTime == InactiveTime || EndTime() < Now())
        return ConditionLevel::Normal;
    return StartTime() < Now() ? ConditionLevel::Critical : ConditionLevel::Warning;
}

void RiskAddiction::Serialize(Json& node) const
{
    if (_processTime != InactiveTime)
        node.Set(_rules.timerKey, _processTime);
    if (_riskTime != 0)
        node.Set(_rules.riskKey, _riskTime);
}

void RiskAddiction::Deserialize(const Json& node)
{
    ConditionRecord::Read(node, _rules.timerKey, _processTime);
    // Read into a local first, so that a negative number is reported without reaching the field.
    std::int64_t risk = _riskTime;
    ConditionRecord::Read(node, _rules.riskKey, risk);
    if (risk >= 0)
        _riskTime = risk;
    else
        Log::Error(R"("conditions": "{}" cannot be {}; it stays {})", _rules.riskKey, risk, _riskTime);
}

DrugAddiction::DrugAddiction() : RiskAddiction(DrugRules) {}

int DrugAddiction::BaseChance(const Character& owner) const
{
    return owner.HasPerk(Perk::MorphineDoctor) ? 2 * BaseHookChance : BaseHookChance;
}

void DrugAddiction::CollectModifiers(Modifiers& modifiers)
{
    if (!InWithdrawal())
        return;
    modifiers.Add(ModifyType::Strength, -1);
    modifiers.Add(ModifyType::Perception, -1);
    modifiers.Add(ModifyType::ActionPoints, -1);
}

AlcoholAddiction::AlcoholAddiction() : RiskAddiction(AlcoholRules) {}

int AlcoholAddiction::BaseChance(const Character&) const
{
    return BaseHookChance;
}

void AlcoholAddiction::SetHangover()
{
    // Moves the intake 12 hours into the past, so that StartTime is now.
    _processTime = Now() - WithdrawalAfter;
}

void AlcoholAddiction::CollectModifiers(Modifiers& modifiers)
{
    if (!InWithdrawal())
        return;
    modifiers.Add(ModifyType::Agility, -1);
    modifiers.Add(ModifyType::Charisma, -1);
}

void AlteredState::Bulk()
{
    _processTime = Now();
}

ConditionLevel AlteredState::Level() const
{
    // An expired timer is not cleared; the level simply returns to normal once the hour is over.
    const bool active = _processTime != InactiveTime && EndTime() >= Now();
    return active ? ConditionLevel::Warning : ConditionLevel::Normal;
}

void AlteredState::Serialize(Json& node) const
{
    if (_processTime != InactiveTime)
        node.Set(_timerKey, _processTime);
}

void AlteredState::Deserialize(const Json& node)
{
    ConditionRecord::Read(node, _timerKey, _processTime);
}

void Hallucinating::CollectModifiers(Modifiers& modifiers)
{
    if (Level() == ConditionLevel::Warning)
        modifiers.Add(ModifyType::Agility, +1);
}

} // namespace Zelk

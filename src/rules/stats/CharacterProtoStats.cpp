/*
 * Keeps the base numbers of a character and recomputes what depends on them. A write to a base
 * value notifies the formulas subscribed to it, and each stores its new result at once. Perks take
 * another path: adding one to the observable set, or removing one, runs a handler that moves its
 * amounts into or out of the per-kind sums. The constructor wires both paths, and the computed
 * values must exist before a perk is added, because some perk amounts are scaled by them.
 */
#include "rules/stats/CharacterProtoStats.h"

#include "rules/stats/PassivePerks.h"
#include "rules/stats/ProtoValueFormulas.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int AveragePrimary = 5;

} // namespace

CharacterProtoStats::DependentObservableValue::DependentObservableValue(std::function<int()> calculation)
    : _calculation(std::move(calculation))
{}

CharacterProtoStats::DependentObservableValue::DependentObservableValue(std::function<int()> calculation,
                                                                        const Dependencies& dependencies)
    : _calculation(std::move(calculation))
{
    ResetDependencies(dependencies);
}

CharacterProtoStats::DependentObservableValue::~DependentObservableValue()
{
    // The subscriptions are bound to this object, so they have to be gone before it is.
    ResetDependencies({});
}

void CharacterProtoStats::DependentObservableValue::ResetDependencies(const Dependencies& dependencies)
{
    for (Subscription& subscription : std::exchange(_dependencySubscriptions, {}))
        subscription.Dispose();
    // An empty list only unsubscribes: the last value stays and the calculation is not run, which
    // matters when called from the destructor.
    if (dependencies.empty())
        return;

    const Action<int> invalidate(this, &DependentObservableValue::Invalidate);
    for (IObservableIntegralValue<int>* dependency : dependencies)
        _dependencySubscriptions.push_back(dependency->Subscribe(invalidate));
    Invalidate();
}

CharacterProtoStats::CharacterProtoStats()
{
    for (const Primary primary : engine::EnumValues<Primary>())
        SetPrimaryValue(primary, AveragePrimary);

    // Runs each formula once with a lookup that notes the stats asked for and answers 0, which
    // yields the bases to subscribe to. A formula must therefore ask for the same stats whatever
    // their values are: one read only behind a condition that zeros fail would not trigger a
    // recalculation.
    for (const Stat stat : engine::EnumValues<Stat>()) {
        DependentObservableValue::Dependencies dependencies;
        ProtoValueOf(stat, [&](Stat asked) {
            // A base that is asked for twice is listed once, or each change of it would run the
            // formula twice.
            if (std::ranges::count(dependencies, &GetBaseObservable(asked)) == 0)
                dependencies.push_back(&GetBaseObservable(asked));
            return 0;
        });
        const auto formula = [this, stat] { return ProtoValueOf(stat, [this](Stat asked) { return GetBase(asked); }); };
        _values[engine::ToInt(stat)] = std::make_unique<DependentObservableValue>(formula, dependencies);
    }

    PerksObservable.OnItemAdded.Add(this, &CharacterProtoStats::HandlePerkAdded);
    PerksObservable.OnItemRemoved.Add(this, &CharacterProtoStats::HandlePerkRemoved);
}

// Members go in reverse order of declaration, so the computed values unsubscribe while the base
// values still exist.
CharacterProtoStats::~CharacterProtoStats() = default;

int CharacterProtoStats::GetPrimaryValue(Primary primary) const
{
    return GetBase(CharacterStats::PrimaryToStatBinding[primary]);
}

void CharacterProtoStats::SetPrimaryValue(Primary primary, int value)
{
    GetBaseObservable(CharacterStats::PrimaryToStatBinding[primary]).Set(value);
}

int CharacterProtoStats::GetSkill(Skill skill) const
{
    return GetValueObservable(CharacterStats::SkillToStatValueBinding[skill]).Value();
}

int CharacterProtoStats::GetSkillBonus(Skill skill) const
{
    return GetBase(CharacterStats::SkillToStatValueBinding[skill]);
}

void CharacterProtoStats::AddSkilBonus(Skill skill, int value)
{
    GetBaseObservable(CharacterStats::SkillToStatValueBinding[skill]).Inc(value);
}

// A skill without a stat, such as `Max`, is ignored here, while `AddSkilBonus` throws for it.
void CharacterProtoStats::SetSkillBonus(Skill skill, int value)
{
    if (const std::optional<Stat> stat = CharacterStats::SkillToStatValueBinding.Find(skill))
        GetBaseObservable(*stat).Set(value);
}

std::vector<Modifier> CharacterProtoStats::ModificationsOf(Perk perk) const
{
    const auto passive = std::ranges::find(PassivePerks(), perk, &PassivePerk::perk);
    if (passive == PassivePerks().end())
        return {};

    std::vector<Modifier> modifiers;
    for (const auto& [type, amount, ofProtoValue] : passive->modifications) {
        // Fixed amounts skip the stat lookup, which throws for kinds that have no stat.
        if (!ofProtoValue) {
            modifiers.emplace_back(type, amount);
            continue;
        }
        const int protoValue = GetValueObservable(CharacterStats::ModifyTypeToStatBinding[type]).Value();
        modifiers.emplace_back(type, ofProtoValue(protoValue));
    }
    return modifiers;
}

engine::OrderedMap<Perk, int> CharacterProtoStats::GetPerksModification(ModifyType type) const
{
    engine::OrderedMap<Perk, int> amounts;
    for (const PassivePerk& passive : PassivePerks()) {
        if (!PerksObservable.Contains(passive.perk))
            continue;
        Modifiers sums;
        sums.AddRange(ModificationsOf(passive.perk));
        if (sums[type] != 0)
            amounts.Set(passive.perk, sums[type]);
    }
    return amounts;
}

// Scaled amounts are fixed at this moment. If a perk grants 3 now and its stat later grows enough
// for 4, the sum keeps 3, and removal subtracts 3.
void CharacterProtoStats::HandlePerkAdded(Perk perk)
{
    const std::vector<Modifier> modifiers = ModificationsOf(perk);
    _granted[perk] = modifiers;
    for (const Modifier& modifier : modifiers)
        ApplyPerkModifier(modifier);
}

void CharacterProtoStats::HandlePerkRemoved(Perk perk)
{
    for (const Modifier& modifier : std::exchange(_granted[perk], {}))
        DeclinePerkModifier(modifier);
}

void CharacterProtoStats::ApplyPerkModifier(const Modifier& modifier)
{
    _perkModifications[engine::ToInt(modifier.Type())].Inc(modifier.Value());
}

void CharacterProtoStats::DeclinePerkModifier(const Modifier& modifier)
{
    _perkModifications[engine::ToInt(modifier.Type())].Inc(-modifier.Value());
}

} // namespace Zelk

#include "screens/levelup/PdaUpgradeChanges.h"

#include "engine/core/Type.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

CharacterProtoStats* ProtoStatsOf(const Ref<CharacterComponent>& cc)
{
    const Shared<Character> character = cc ? cc->GetCharacter() : nullptr;
    return character ? &character->ProtoStats() : nullptr;
}

} // namespace

void PdaUpgradeChanges::Describe(engine::Type<PdaUpgradeChanges>& type)
{
    type.Operation("Discard", &PdaUpgradeChanges::Discard).Operation("Apply", &PdaUpgradeChanges::Apply);
}

bool PdaUpgradeChanges::IsPrimary(Stat stat)
{
    return engine::ToInt(stat) < engine::ToInt(Stat::SmallGuns);
}

CharacterProtoStats::Points& PdaUpgradeChanges::PoolOf(CharacterProtoStats& stats, Stat stat)
{
    return IsPrimary(stat) ? stats.FreeStatPointsObservable : stats.FreeSkillPointsObservable;
}

const CharacterStatsModification* PdaUpgradeChanges::Find(const Ref<CharacterComponent>& cc) const
{
    if (!cc)
        return nullptr;
    const auto found = std::ranges::find(_changes, cc, &Entry::first);
    return found == _changes.end() ? nullptr : &found->second;
}

CharacterStatsModification& PdaUpgradeChanges::Ensure(const Ref<CharacterComponent>& cc)
{
    if (const CharacterStatsModification* found = Find(cc))
        return const_cast<CharacterStatsModification&>(*found);
    return _changes.emplace_back(cc, CharacterStatsModification{}).second;
}

int PdaUpgradeChanges::GetValue(const Ref<CharacterComponent>& cc, Stat stat) const
{
    const CharacterStatsModification* modification = Find(cc);
    return modification ? modification->changes.Get(stat, 0) : 0;
}

void PdaUpgradeChanges::ModifyValue(const Ref<CharacterComponent>& cc, Stat mod, int value)
{
    CharacterProtoStats* stats = ProtoStatsOf(cc);
    if (!stats)
        return;
    stats->GetBaseObservable(mod).Inc(value);
    Ensure(cc).changes[mod] += value;
}

void PdaUpgradeChanges::Spend(const Ref<CharacterComponent>& cc, Stat stat, int points)
{
    CharacterProtoStats* stats = ProtoStatsOf(cc);
    if (!stats)
        return;
    // The pool changes first, so that whoever hears of the new value already sees the points it left.
    CharacterProtoStats::Points& pool = PoolOf(*stats, stat);
    pool.Set(pool.Value() - points);
    ModifyValue(cc, stat, points);
    Ensure(cc).spent[stat] += points;
}

void PdaUpgradeChanges::DiscardOne(const Ref<CharacterComponent>& cc, CharacterStatsModification& modification)
{
    CharacterProtoStats* stats = ProtoStatsOf(cc);
    if (!stats)
        return;
    // Only what came from the pools goes back: a change made without points (the starting values of a character
    // being made) stays pending, as it was before the first click.
    for (const auto& [stat, points] : modification.spent) {
        if (points == 0)
            continue;
        CharacterProtoStats::Points& pool = PoolOf(*stats, stat);
        pool.Set(pool.Value() + points);
        stats->GetBaseObservable(stat).Inc(-points);
        modification.changes[stat] -= points;
    }
    modification.spent.Clear();
    std::vector<Stat> settled;
    for (const auto& [stat, change] : modification.changes) {
        if (change == 0)
            settled.push_back(stat);
    }
    for (const Stat stat : settled)
        modification.changes.Remove(stat);
}

void PdaUpgradeChanges::Discard()
{
    // A copy: the values that change call back into the screen, which may read the record.
    std::vector<Entry> changes = std::move(_changes);
    _changes.clear();
    for (auto& [cc, modification] : changes) {
        if (!cc)
            continue;
        DiscardOne(cc, modification);
        if (modification.changes.Count() > 0)
            Ensure(cc) = std::move(modification);
    }
}

void PdaUpgradeChanges::Apply()
{
    _changes.clear();
}

bool PdaUpgradeChanges::Any(const Ref<CharacterComponent>& cc) const
{
    const CharacterStatsModification* modification = Find(cc);
    return modification && modification->changes.Count() > 0;
}

bool PdaUpgradeChanges::AnyPrimary(const Ref<CharacterComponent>& cc) const
{
    const CharacterStatsModification* modification = Find(cc);
    if (!modification)
        return false;
    return std::ranges::any_of(modification->changes, [](const auto& entry) {
        return CharacterStats::StatToPrimaryBinding.ContainsKey(entry.first);
    });
}

bool PdaUpgradeChanges::AnySkill(const Ref<CharacterComponent>& cc) const
{
    const CharacterStatsModification* modification = Find(cc);
    if (!modification)
        return false;
    return std::ranges::any_of(modification->changes, [](const auto& entry) {
        return CharacterStats::StatToSkillValueBinding.ContainsKey(entry.first);
    });
}

} // namespace Zelk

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
    // The record comes first, so that a line that hears of the new value already finds it pending.
    Ensure(cc).changes[mod] += value;
    stats->GetBaseObservable(mod).Inc(value);
}

void PdaUpgradeChanges::Spend(const Ref<CharacterComponent>& cc, Stat stat, int points)
{
    CharacterProtoStats* stats = ProtoStatsOf(cc);
    if (!stats)
        return;
    // The entry is made before the pool changes, so that the other lines of the group that hear of the pool see
    // that points of theirs are pending; and the pool changes before the value, so that whoever hears of the value
    // already sees the points it left.
    CharacterStatsModification& modification = Ensure(cc);
    modification.changes[stat];
    modification.spent[stat] += points;
    CharacterProtoStats::Points& pool = PoolOf(*stats, stat);
    pool.Set(pool.Value() - points);
    ModifyValue(cc, stat, points);
}

std::vector<std::pair<Stat, int>> PdaUpgradeChanges::TakeBackSpent(CharacterStatsModification& modification)
{
    // Only what came from the pools goes back: a change made without points (the starting values of a character
    // being made) stays pending, as it was before the first click.
    std::vector<std::pair<Stat, int>> spent;
    for (const auto& [stat, points] : modification.spent) {
        if (points == 0)
            continue;
        spent.emplace_back(stat, points);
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
    return spent;
}

void PdaUpgradeChanges::Discard()
{
    // The record is settled before any value moves, so that the lines that hear of the values read the new record.
    std::vector<std::pair<Ref<CharacterComponent>, std::vector<std::pair<Stat, int>>>> returns;
    for (auto& [cc, modification] : _changes) {
        if (cc)
            returns.emplace_back(cc, TakeBackSpent(modification));
    }
    std::erase_if(_changes, [](const Entry& entry) { return !entry.first || entry.second.changes.Count() == 0; });
    for (const auto& [cc, spent] : returns) {
        CharacterProtoStats* stats = ProtoStatsOf(cc);
        if (!stats)
            continue;
        for (const auto& [stat, points] : spent) {
            CharacterProtoStats::Points& pool = PoolOf(*stats, stat);
            pool.Set(pool.Value() + points);
            stats->GetBaseObservable(stat).Inc(-points);
        }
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

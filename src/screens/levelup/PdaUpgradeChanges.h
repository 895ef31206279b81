#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterProtoStats.h"

#include <utility>
#include <vector>

namespace Zelk {

class CharacterComponent;

/// The points one character has moved on its statistics since the record was last applied or discarded.
class CharacterStatsModification {
public:
    /// The net change of each statistic. An entry stays once made, even when it comes back to 0.
    engine::OrderedMap<Stat, int> changes;
    /// The part of each change that was paid from, or paid back to, the free points.
    engine::OrderedMap<Stat, int> spent;
};

/// The pending point spending of one screen: every change is written to the character at once and remembered here,
/// so that it can be taken back until the record is applied.
class PdaUpgradeChanges : public engine::Component {
public:
    static void Describe(engine::Type<PdaUpgradeChanges>& type);

    /// A primary statistic (Strength to Luck); everything else is spent from the skill points.
    static bool IsPrimary(Stat stat);
    /// The free points that a statistic is raised from.
    static CharacterProtoStats::Points& PoolOf(CharacterProtoStats& stats, Stat stat);

    int GetValue(const Ref<CharacterComponent>& cc, Stat stat) const;
    /// Changes the base value at once and records it as pending, without touching the free points.
    void ModifyValue(const Ref<CharacterComponent>& cc, Stat mod, int value);
    /// Moves points between the statistic's pool and the statistic, and records both.
    void Spend(const Ref<CharacterComponent>& cc, Stat stat, int points);
    /// Takes back what is pending, and returns to the pools the points that it cost.
    void Discard();
    /// Keeps what was spent and forgets the record.
    void Apply();

    bool Any(const Ref<CharacterComponent>& cc) const;
    bool AnyPrimary(const Ref<CharacterComponent>& cc) const;
    bool AnySkill(const Ref<CharacterComponent>& cc) const;

private:
    using Entry = std::pair<Ref<CharacterComponent>, CharacterStatsModification>;

    const CharacterStatsModification* Find(const Ref<CharacterComponent>& cc) const;
    CharacterStatsModification& Ensure(const Ref<CharacterComponent>& cc);
    /// Settles the record of what the pools paid for, and tells how many points of each statistic go back.
    static std::vector<std::pair<Stat, int>> TakeBackSpent(CharacterStatsModification& modification);

    std::vector<Entry> _changes;
};

} // namespace Zelk

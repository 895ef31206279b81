#pragma once

#include "foundation/observables/ObservableProperty.h"
#include "rules/stats/Modifiers.h"

#include <cstdint>

namespace Zelk {

class Character;

NAMED_ENUM(ConditionLevel, Normal, Warning, Critical);

/// The place of each condition in a character's array; also the order in which they are saved.
NAMED_ENUM(ConditionType, ToxicGas, Radiation, AlcoholAddiction, DrugAddiction, WeightPenalty, HungerAddiction,
           PerkEffect, Hallucinating, ZooMan, Rolling, Count);

/// A long-running state of a character that lives in game time: a dose, a poisoning, hunger, an addiction.
/// Timers are absolute world times in milliseconds, and -1 while they do not run.
class Condition : public IModifierCollectible {
public:
    static constexpr std::int64_t InactiveTime = -1;

    ~Condition() override = default;

    /// The last level published by `Update`; the panels observe it.
    ObservableIntProperty LevelObservable;

    /// Advances the condition by `delta` milliseconds of game time, then publishes its level.
    void Update(Character& owner, std::int64_t delta);

    virtual ConditionLevel Level() const { return ConditionLevel::Normal; }
    /// All conditions of a character write into one object, so their keys differ.
    virtual void Serialize(Json&) const {}
    virtual void Deserialize(const Json&) {}
    void CollectModifiers(Modifiers&) override {}

protected:
    virtual void OnUpdate(Character& owner, std::int64_t delta) = 0;

    /// The world time; 0 while no game runs.
    static std::int64_t Now();
};

} // namespace Zelk

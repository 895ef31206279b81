/*
 * Declares the conditions that build up in a body: radiation, poisoning, hunger, overload and a
 * counter raised by scripts. Each one does its work in OnUpdate, which Condition::Update calls
 * before it publishes the level. Those that keep a timer hold an absolute world time in
 * _processTime, with InactiveTime meaning that none is running.
 */
#pragma once

#include "rules/conditions/Condition.h"

namespace Zelk {

/// The radiation dose. Only the player carries one.
class Radiation : public Condition {
public:
    NESTED_NAMED_ENUM(State, State_None, State_300, State_500, State_600, State_1000, State_Max);

    static constexpr float MinRadiation = 0;
    static constexpr float MaxRadiation = 1500;
    static constexpr float ActiveThreshold = 150;
    // Game time in milliseconds: the three waits are 24, 12 and 3 hours, and the death dose time
    // is 20 minutes.
    static constexpr std::int64_t WaitTime0 = 86'400'000;
    static constexpr std::int64_t WaitTime2 = 43'200'000;
    static constexpr std::int64_t WaitTime8 = 10'800'000;
    static constexpr std::int64_t DeathDoseTime = 1'200'000;

    float Value() const { return _value; }
    void SetValue(float value);
    // Asks whether the timer runs, not how high the dose is, so the two can differ.
    bool Active() const { return _processTime != InactiveTime; }
    bool Got() const { return _gotEffect; }
    void SetGot(bool got) { _gotEffect = got; }
    std::int64_t ProcessTime() const { return _processTime; }
    State radState() const { return _radState; }

    /// Never lowers the dose, and never raises it above `threshold`.
    void Apply(float r, float threshold);
    void Reset();

    ConditionLevel Level() const override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    void CollectModifiers(Modifiers& modifiers) override;

protected:
    void OnUpdate(Character& owner, std::int64_t delta) override;

private:
    void SetTimer(bool force);
    void Process(Character& owner);

    float _value = 0;
    // InactiveTime and not 0 marks a stopped timer, because 0 is a time the world clock can
    // report.
    std::int64_t _processTime = InactiveTime;
    bool _gotEffect = false;
    State _radState = State::State_None;
};

/// Poisoning. Only the player carries it.
class Toxic : public Condition {
public:
    static constexpr float MaxToxic = 1000;
    static constexpr float ActiveThreshold = 100;
    static constexpr float HealPerHour = 100;
    static constexpr std::int64_t WaitTime = 3'600'000;

    /// The HUD observes it.
    ObservableIntegralProperty<float> ObservableValue;

    // The observable is the one place where the dose is stored, so a change to it reaches the
    // observers without a second field to keep in step.
    float Value() const { return ObservableValue.Value(); }
    void SetValue(float value);
    bool Active() const { return _processTime != InactiveTime; }
    bool Got() const { return _gotEffect; }
    void SetGot(bool got) { _gotEffect = got; }
    std::int64_t ProcessTime() const { return _processTime; }

    void Apply(float r, float threshold);
    // The number of arguments picks the overload. A lone float would end up here and lose its
    // fraction, so 2.7 would count as 2.
    void Apply(int value);
    void Heal();
    void Reset();

    ConditionLevel Level() const override;
    void Serialize(Json& node) const override;
    // Unlike its neighbours this class does not override CollectModifiers, so it inherits the
    // empty one and adds no modifiers.
    void Deserialize(const Json& node) override;

protected:
    void OnUpdate(Character& owner, std::int64_t delta) override;

private:
    void StartIfAboveThreshold();
    void Process(Character& owner);

    int _maxDamage = 60;
    std::int64_t _processTime = InactiveTime;
    bool _gotEffect = false;
};

/// Hunger, which rises by the hour. Only the player carries it.
class HungerAddiction : public Condition {
public:
    static constexpr int ActiveThreshold = 1200;
    static constexpr int CriticalThreshold = 1500;

    // Holds the hunger itself, not a copy of it; Value reads straight from here.
    ObservableIntProperty Hunger;

    int Value() const { return Hunger.Value(); }
    void SetValue(int value);
    int HungerPerHour() const;
    /// Eating.
    void Bulk(int value);
    void Reset();

    ConditionLevel Level() const override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    void CollectModifiers(Modifiers& modifiers) override;

protected:
    void OnUpdate(Character& owner, std::int64_t delta) override;

private:
    void RiseByTheHour(Character& owner);

    int _hungerDmg = 0;
    std::int64_t _processTime = InactiveTime;
    bool _glutton = false;
    bool _ascetic = false;
    int _endurance = 0;
};

/// Carrying more than one can. Recomputed on every tick, and never saved.
class WeightPenalty : public Condition {
public:
    // Returns what the last OnUpdate found. As the result is not saved, a loaded character counts
    // as normal until its first tick.
    ConditionLevel Level() const override { return _conditionLevel; }
    void CollectModifiers(Modifiers& modifiers) override;

protected:
    void OnUpdate(Character& owner, std::int64_t delta) override;

private:
    ConditionLevel _conditionLevel = ConditionLevel::Normal;
};

/// A counter that scripts raise and that falls by one a day.
class Rolling : public Condition {
public:
    static constexpr int ActiveThreshold = 40;

    int Value() const { return _rolling; }
    void SetValue(int value) { _rolling = value; }
    // Adds to the counter without any limit, and a negative value lowers it. Neither this nor
    // SetValue touches the timer.
    void Bulk(int value) { _rolling += value; }
    void Reset();

    ConditionLevel Level() const override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    void CollectModifiers(Modifiers& modifiers) override;

protected:
    void OnUpdate(Character& owner, std::int64_t delta) override;

private:
    int _rolling = 0;
    // Kept apart from the counter, so a counter above zero does not by itself mean that the timer
    // runs.
    std::int64_t _processTime = InactiveTime;
};

} // namespace Zelk

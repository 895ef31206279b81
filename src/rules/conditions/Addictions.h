#pragma once

#include "rules/conditions/Condition.h"
#include "rules/stats/CharacterStats.h"

namespace Zelk {

/// What tells the two addictions apart.
struct AddictionRules {
    std::int64_t endAfter;
    Perk preventedBy;
    std::string_view logLine;
    std::string_view timerKey;
    std::string_view riskKey;
};

/// An addiction with a risk that grows with every intake and decays with game time. An intake may hook the player:
/// a craving for the first 12 hours, then a withdrawal until the end time.
class RiskAddiction : public Condition {
public:
    static constexpr std::int64_t riskStep = 14'400'000;
    static constexpr std::int64_t WithdrawalAfter = 43'200'000;

    float GetRiskCoeff(double step) const { return static_cast<float>(static_cast<double>(_riskTime) / step); }
    std::int64_t RiskTime() const { return _riskTime; }
    std::int64_t ProcessTime() const { return _processTime; }
    std::int64_t StartTime() const { return _processTime + WithdrawalAfter; }
    std::int64_t EndTime() const { return _processTime + _rules.endAfter; }

    /// An intake.
    void Bulk(Character& owner);
    /// A cure, which ends a withdrawal.
    void Anti();
    void Reset();

    ConditionLevel Level() const override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;

protected:
    explicit RiskAddiction(const AddictionRules& rules) : _rules(rules) {}

    void OnUpdate(Character& owner, std::int64_t delta) override;
    virtual int BaseChance(const Character& owner) const = 0;
    bool InWithdrawal() const;

    std::int64_t _riskTime = 0;
    /// When the intake that hooked the character was taken.
    std::int64_t _processTime = InactiveTime;

private:
    const AddictionRules& _rules;
};

class DrugAddiction : public RiskAddiction {
public:
    DrugAddiction();

    void CollectModifiers(Modifiers& modifiers) override;

protected:
    int BaseChance(const Character& owner) const override;
};

class AlcoholAddiction : public RiskAddiction {
public:
    AlcoholAddiction();

    /// Puts the character at once into the withdrawal window, for the next 12 hours.
    void SetHangover();
    void CollectModifiers(Modifiers& modifiers) override;

protected:
    int BaseChance(const Character& owner) const override;
};

/// A state that begins at `Bulk` and is over an hour later.
class AlteredState : public Condition {
public:
    static constexpr std::int64_t Duration = 3'600'000;

    std::int64_t ProcessTime() const { return _processTime; }
    std::int64_t EndTime() const { return _processTime + Duration; }

    void Bulk();
    void Reset() { _processTime = InactiveTime; }

    ConditionLevel Level() const override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;

protected:
    explicit AlteredState(std::string_view timerKey) : _timerKey(timerKey) {}

    void OnUpdate(Character&, std::int64_t) override {}

private:
    std::int64_t _processTime = InactiveTime;
    std::string_view _timerKey;
};

class Hallucinating : public AlteredState {
public:
    Hallucinating() : AlteredState("hallucTimer") {}

    void CollectModifiers(Modifiers& modifiers) override;
};

class ZooMan : public AlteredState {
public:
    ZooMan() : AlteredState("zoomanTimer") {}
};

} // namespace Zelk

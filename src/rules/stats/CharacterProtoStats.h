#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/observables/ObservableProperty.h"
#include "foundation/observables/ObservableSet.h"
#include "rules/stats/CharacterStats.h"
#include "rules/stats/Modifiers.h"

#include <functional>
#include <map>

namespace Zelk {

/// The points layer: what a character is made of before equipment, conditions and effects act on it.
/// All of it is observable, and nothing in it is clamped.
class CharacterProtoStats : public engine::Object {
public:
    class Points : public ObservableIntProperty {
    public:
        using ObservableIntProperty::ObservableIntProperty;

        void Inc(int diff) { Set(Value() + diff); }
    };

    class PerksContainer : public ObservableSet<Perk> {};

    class IInvalidateable {
    public:
        /// Computes the value anew.
        virtual void Invalidate() = 0;

    protected:
        virtual ~IInvalidateable() = default;
    };

    class IDependentObservableValue : public IObservableIntegralValue<int>, public IInvalidateable {};

    /// A number that is computed from others, at once whenever one of them changes.
    class DependentObservableValue final : public IDependentObservableValue, public engine::Object {
    public:
        using Dependencies = std::vector<IObservableIntegralValue<int>*>;
        using IDependentObservableValue::Subscribe;

        /// Reads as 0 until it is given dependencies or is invalidated.
        explicit DependentObservableValue(std::function<int()> calculation);
        DependentObservableValue(std::function<int()> calculation, const Dependencies& dependencies);
        ~DependentObservableValue() override;

        Subscription Subscribe(Action<int> handler) override { return _property.Subscribe(std::move(handler)); }
        int Value() const override { return _property.Value(); }
        void Invalidate() override { _property.Set(_calculation()); }

        void ResetDependencies(const Dependencies& dependencies);

    private:
        std::function<int()> _calculation;
        ObservableIntProperty _property;
        std::vector<Subscription> _dependencySubscriptions;
    };

    /// The points invested in each skill. It is authored as an object with the skills' names.
    struct SkillsBonus {
        std::map<Skill, int> points;

        void Read(const engine::FieldReader& reader);
    };

    /// The layer as a role prototype authors it.
    struct StoredForm {
        int ExperiencePoints = 0;
        int FreeSkillPoints = 0;
        int FreeStatPoints = 0;
        int FreeSpecPoints = 0;
        int SpecLevel = 1;
        int Level = 1;
        int Strength = 5;
        int Perception = 8;
        int Endurance = 5;
        int Charisma = 5;
        int Intelligence = 5;
        int Agility = 5;
        int Luck = 5;
        SkillsBonus skillsBonus;
        std::vector<Modifier> _modifiers;
        std::vector<Perk> Perks;

        static void Describe(engine::Type<StoredForm>& type);
    };

    CharacterProtoStats();
    CharacterProtoStats(const CharacterProtoStats&) = delete;
    /// Takes over the other's stored form, and none of its subscribers.
    CharacterProtoStats& operator=(const CharacterProtoStats& other);
    ~CharacterProtoStats() override;

    PerksContainer PerksObservable;
    Points ExperiencePointsObservable;
    Points FreeSkillPointsObservable;
    Points FreeStatPointsObservable;
    Points FreeSpecPointsObservable;
    /// Also the price of the next specialization perk.
    Points SpecLevelObservable{1};

    /// A primary itself, the points invested in a skill, the level.
    Points& GetBaseObservable(Stat stat) { return _baseValues.at(engine::ToInt(stat)); }
    int GetBase(Stat stat) const { return _baseValues.at(engine::ToInt(stat)).Value(); }
    /// What the base values come to; see `ProtoValueOf`.
    IDependentObservableValue& GetValueObservable(Stat stat) const { return *_values.at(engine::ToInt(stat)); }
    /// The role's permanent modification of a kind.
    IObservableIntegralValue<int>& GetModificationObservable(ModifyType type)
    {
        return _modifications.at(engine::ToInt(type));
    }
    /// The sum of what the passive perks grant of a kind.
    IObservableIntegralValue<int>& GetPerkModificationObservable(ModifyType type)
    {
        return _perkModifications.at(engine::ToInt(type));
    }
    /// What each perk that is held would grant of a kind now.
    engine::OrderedMap<Perk, int> GetPerksModification(ModifyType type) const;

    int GetPrimaryValue(Primary primary) const;
    void SetPrimaryValue(Primary primary, int value);
    int GetSkill(Skill skill) const;
    int GetSkillBonus(Skill skill) const;
    void AddSkilBonus(Skill skill, int value);
    void SetSkillBonus(Skill skill, int value);

    StoredForm StoreLiveValues() const;
    void LoadStoredValues(const StoredForm& stored);
    void Read(const engine::FieldReader& reader);

    void Serialize(Json& node) const;
    /// A null node changes nothing.
    void Deserialize(const Json& node);

private:
    std::vector<Modifier> ModificationsOf(Perk perk) const;
    void HandlePerkAdded(Perk perk);
    void HandlePerkRemoved(Perk perk);
    void ApplyPerkModifier(const Modifier& modifier);
    void DeclinePerkModifier(const Modifier& modifier);

    void SerializeSkills(Json& node) const;
    void DeserializeSkills(const Json& node);
    void DeserializePerks(const Json& node);

    std::array<Points, CharacterStats::StatCount> _baseValues;
    std::array<std::unique_ptr<DependentObservableValue>, CharacterStats::StatCount> _values;
    std::array<Points, Modifiers::ModifierTypesCount> _perkModifications;
    std::array<Points, Modifiers::ModifierTypesCount> _modifications;
    /// What each passive perk was granted, so that losing it takes back exactly that.
    std::map<Perk, std::vector<Modifier>> _granted;
    /// What authored fields are read on top of.
    StoredForm _stored;
};

} // namespace Zelk

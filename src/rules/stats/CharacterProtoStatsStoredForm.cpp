/*
 * Moves the points layer between its live observables and the plain form that prototypes author.
 * Reading content fills a copy of the last loaded form and then loads it whole; assignment takes
 * the other's live values and loads those. Both end in `LoadStoredValues`, which sets values in
 * place, so subscribers stay attached. A new authored field has to be added to the description, to
 * the loading and to the storing alike.
 */
#include "rules/stats/CharacterProtoStats.h"

#include "engine/core/Type.h"

namespace Zelk {

namespace {

using StoredForm = CharacterProtoStats::StoredForm;

constexpr std::pair<Primary, int StoredForm::*> StoredPrimaries[] = {
    {Primary::Strength, &StoredForm::Strength},
    {Primary::Perception, &StoredForm::Perception},
    {Primary::Endurance, &StoredForm::Endurance},
    {Primary::Charisma, &StoredForm::Charisma},
    {Primary::Intelligence, &StoredForm::Intelligence},
    {Primary::Agility, &StoredForm::Agility},
    {Primary::Luck, &StoredForm::Luck},
};

} // namespace

void CharacterProtoStats::SkillsBonus::Read(const engine::FieldReader& reader)
{
    for (const std::string& name : reader.MemberNames()) {
        const std::optional<Skill> skill = engine::ParseEnum<Skill>(name);
        // `NoUse` parses as a skill but has no modifier kind, so it is refused like an unknown
        // name.
        if (!skill || CharacterStats::ToModifyType(*skill) == ModifyType::None)
            throw engine::ContentError("there is no skill \"" + name + "\"");
        // Only the named skills are overwritten; points already in the map for others remain.
        points[*skill] = reader.Member(name).As<int>();
    }
}

// The strings are the names used in content, so they must stay as they are even if a member is
// renamed.
void StoredForm::Describe(engine::Type<StoredForm>& type)
{
    type.Field("ExperiencePoints", &StoredForm::ExperiencePoints)
        .Field("FreeSkillPoints", &StoredForm::FreeSkillPoints)
        .Field("FreeStatPoints", &StoredForm::FreeStatPoints)
        .Field("FreeSpecPoints", &StoredForm::FreeSpecPoints)
        .Field("SpecLevel", &StoredForm::SpecLevel)
        .Field("Level", &StoredForm::Level)
        .Field("Strength", &StoredForm::Strength)
        .Field("Perception", &StoredForm::Perception)
        .Field("Endurance", &StoredForm::Endurance)
        .Field("Charisma", &StoredForm::Charisma)
        .Field("Intelligence", &StoredForm::Intelligence)
        .Field("Agility", &StoredForm::Agility)
        .Field("Luck", &StoredForm::Luck)
        .Field("skillsBonus", &StoredForm::skillsBonus)
        .Field("_modifiers", &StoredForm::_modifiers)
        .Field("Perks", &StoredForm::Perks);
}

void CharacterProtoStats::Read(const engine::FieldReader& reader)
{
    // The base is the last loaded form and not the live values, so changes made since then are
    // overwritten. With a stored Strength and Luck of 5, content that gives only Strength 7 yields
    // 7 and 5. Working on a copy also leaves the object untouched if reading throws.
    StoredForm stored = _stored;
    reader.ReadFields(engine::TypeOf<StoredForm>(), &stored);
    LoadStoredValues(stored);
}

CharacterProtoStats& CharacterProtoStats::operator=(const CharacterProtoStats& other)
{
    // The snapshot is complete before anything is set, so assigning an object to itself does not
    // read half-written values.
    LoadStoredValues(other.StoreLiveValues());
    return *this;
}

void CharacterProtoStats::LoadStoredValues(const StoredForm& stored)
{
    _stored = stored;
    ExperiencePointsObservable.Set(stored.ExperiencePoints);
    FreeSkillPointsObservable.Set(stored.FreeSkillPoints);
    FreeSpecPointsObservable.Set(stored.FreeSpecPoints);
    FreeStatPointsObservable.Set(stored.FreeStatPoints);
    SpecLevelObservable.Set(stored.SpecLevel);
    GetBaseObservable(Stat::Level).Set(stored.Level);

    PerksObservable.Clear();
    for (const Perk perk : stored.Perks)
        PerksObservable.Add(perk);

    // Several entries of one kind are summed first: +2 and -1 Strength become 1. Each kind is then
    // set, so one that is not listed goes back to 0.
    Modifiers permanent;
    permanent.AddRange(stored._modifiers);
    for (int kind = 0; kind < Modifiers::ModifierTypesCount; ++kind)
        _modifications[kind].Set(permanent[kind]);

    for (const auto& [primary, field] : StoredPrimaries)
        SetPrimaryValue(primary, stored.*field);
    // Goes through the member because indexing the map may insert: a skill without an entry gets
    // 0, which clears earlier points.
    for (const Skill skill : CharacterStats::Skills())
        SetSkillBonus(skill, _stored.skillsBonus.points[skill]);
}

StoredForm CharacterProtoStats::StoreLiveValues() const
{
    StoredForm stored;
    stored.ExperiencePoints = ExperiencePointsObservable.Value();
    stored.FreeSkillPoints = FreeSkillPointsObservable.Value();
    stored.FreeSpecPoints = FreeSpecPointsObservable.Value();
    stored.FreeStatPoints = FreeStatPointsObservable.Value();
    stored.SpecLevel = SpecLevelObservable.Value();
    stored.Level = GetBase(Stat::Level);
    stored.Perks = PerksObservable.ToVector();

    // The index is the kind's number, so it converts straight back. Entries come out merged, one
    // per kind, and zero sums are left out: a list of +2 and -1 returns as a single +1.
    for (int kind = 0; kind < Modifiers::ModifierTypesCount; ++kind) {
        if (const int amount = _modifications[kind].Value(); amount != 0)
            stored._modifiers.emplace_back(static_cast<ModifyType>(kind), amount);
    }
    for (const auto& [primary, field] : StoredPrimaries)
        stored.*field = GetPrimaryValue(primary);
    for (const Skill skill : CharacterStats::Skills())
        stored.skillsBonus.points[skill] = GetSkillBonus(skill);
    return stored;
}

} // namespace Zelk

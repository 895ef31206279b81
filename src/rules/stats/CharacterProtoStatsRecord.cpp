/*
 * Writes the points layer into a save node and restores it from there. Only inputs are saved: base
 * values, invested skill points, perks and free points. Computed values and perk sums follow from
 * these, since restoring goes through the same observables as play does. The role's permanent
 * modifications are not part of the record and stay as they were loaded.
 */
#include "rules/stats/CharacterProtoStats.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/Game.h"

namespace Zelk {

namespace {

constexpr std::pair<Primary, std::string_view> PrimaryKeys[] = {
    {Primary::Strength, "strength"}, {Primary::Perception, "perception"},     {Primary::Endurance, "endurance"},
    {Primary::Charisma, "charisma"}, {Primary::Intelligence, "intelligence"}, {Primary::Agility, "agility"},
    {Primary::Luck, "luck"},
};

/// Older saves kept the free points in their header. They go to the first record that has none of its own.
int ReadFreePoints(const Json& node, std::string_view key, int Game::*fromHeader)
{
    // Reading can change the game: if the header holds 4, the first record without the key takes 4
    // and leaves 0, so the next such record falls back to its own node.
    const Ref<Game>& game = Game::World();
    if (node.Has(key) || !game || (*game).*fromHeader <= 0)
        return node[key].AsInt();
    return std::exchange((*game).*fromHeader, 0);
}

} // namespace

void CharacterProtoStats::Serialize(Json& node) const
{
    node.Set("level", GetBase(Stat::Level));
    node.Set("xp", ExperiencePointsObservable.Value());
    for (const auto& [primary, key] : PrimaryKeys)
        node.Set(key, GetPrimaryValue(primary));
    SerializeSkills(node.Edit("skills"));
    // Without perks the key is not written at all.
    for (const Perk perk : PerksObservable)
        node.Edit("perks").Add(perk);
    node.Set("freeSkillPoints", FreeSkillPointsObservable.Value());
    node.Set("freeStatPoints", FreeStatPointsObservable.Value());
    node.Set("freeSpecPoints", FreeSpecPointsObservable.Value());
    node.Set("specLevel", SpecLevelObservable.Value());
}

// Saves the invested points and not the computed skill, or loading would feed a formula its own
// result.
void CharacterProtoStats::SerializeSkills(Json& node) const
{
    for (const Skill skill : CharacterStats::Skills())
        node.Set(engine::EnumName(skill), GetSkillBonus(skill));
}

void CharacterProtoStats::Deserialize(const Json& node)
{
    if (node.IsNull())
        return;

    GetBaseObservable(Stat::Level).Set(node["level"].AsInt());
    ExperiencePointsObservable.Set(node["xp"].AsInt());
    for (const auto& [primary, key] : PrimaryKeys)
        SetPrimaryValue(primary, node[key].AsInt());
    // A record without this key leaves the invested points untouched.
    if (node.Has("skills"))
        DeserializeSkills(node["skills"]);
    // Perks come after the level, primaries and skills, because an added perk may scale its
    // amounts by the values computed from them.
    DeserializePerks(node["perks"]);
    FreeSkillPointsObservable.Set(ReadFreePoints(node, "freeSkillPoints", &Game::_071_FIX_freeSkillPonts));
    FreeStatPointsObservable.Set(ReadFreePoints(node, "freeStatPoints", &Game::_071_FIX_freeStatPonts));
    FreeSpecPointsObservable.Set(node["freeSpecPoints"].AsInt());
    SpecLevelObservable.Set(node["specLevel"].AsInt());
}

void CharacterProtoStats::DeserializeSkills(const Json& node)
{
    for (const Skill skill : CharacterStats::Skills()) {
        // Older saves knew the two as one skill.
        const bool sharesBigGuns = skill == Skill::AutomaticFirearms && !node.Has("AutomaticFirearms");
        // An older record with 30 in `BigGuns` and no `AutomaticFirearms` gives 30 to both skills.
        SetSkillBonus(skill, node[engine::EnumName(sharesBigGuns ? Skill::BigGuns : skill)].AsInt());
    }
}

void CharacterProtoStats::DeserializePerks(const Json& node)
{
    PerksObservable.Clear();
    for (const Json& name : node.Items()) {
        if (const std::optional<Perk> perk = engine::ParseEnum<Perk>(name.AsString()))
            PerksObservable.Add(*perk);
        else
            Log::ErrorOnce(R"("perks": there is no perk "{}"; it is left out)", name.AsString());
    }
}

} // namespace Zelk

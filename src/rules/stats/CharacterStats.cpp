/*
 * Supplies the tables that translate between stats, skills, primaries and modifier kinds. Most
 * rows come from equal member names, found once and kept; empty slots, whose names differ, are
 * mapped by hand. Renaming a member in one enumeration alone therefore silently drops its row.
 */
#include "rules/stats/CharacterStats.h"

#include "engine/core/Text.h"

#include <map>

#define ZELK_QUOTED(...) #__VA_ARGS__
// The extra step lets a macro argument expand before it is quoted; quoting directly would give the
// text "ZELK_PERKS" instead of the list.
#define ZELK_QUOTED_EXPANSION(...) ZELK_QUOTED(__VA_ARGS__)

namespace Zelk {

namespace {

/// Members of the same name are bound to each other.
template<class From, class To>
std::optional<To> Namesake(From key)
{
    // Each pair of enumerations has its own table, built on the first lookup.
    static const std::map<From, To> rows = [] {
        std::map<From, To> found;
        for (const From member : engine::EnumValues<From>()) {
            if (const std::optional<To> namesake = engine::ParseEnum<To>(engine::EnumName(member)))
                found.emplace(member, *namesake);
        }
        return found;
    }();
    const auto row = rows.find(key);
    return row == rows.end() ? std::nullopt : std::optional(row->second);
}

std::optional<Stat> StatOfSkill(Skill skill)
{
    // The empty slot is called differently in the two enumerations, so matching by name would miss
    // it.
    return skill == Skill::NoUse ? Stat::NotUsed : Namesake<Skill, Stat>(skill);
}

std::optional<Stat> StatOfModifyType(ModifyType type)
{
    using enum ModifyType;
    const bool isEmptySlot = type == None || type == NoName || type == Unused2 || type == Unused;
    return isEmptySlot ? Stat::NotUsed : Namesake<ModifyType, Stat>(type);
}

} // namespace

// A binding holds just a function pointer, so it is initialized at compile time and can be used by
// other static initializers.
constinit const Binding<Stat, Primary> CharacterStats::StatToPrimaryBinding(Namesake<Stat, Primary>);
constinit const Binding<Primary, Stat> CharacterStats::PrimaryToStatBinding(Namesake<Primary, Stat>);
constinit const Binding<Stat, Skill> CharacterStats::StatToSkillValueBinding(Namesake<Stat, Skill>);
constinit const Binding<Skill, Stat> CharacterStats::SkillToStatValueBinding(StatOfSkill);
constinit const Binding<Stat, ModifyType> CharacterStats::StatToModifyTypeBinding(Namesake<Stat, ModifyType>);
constinit const Binding<ModifyType, Stat> CharacterStats::ModifyTypeToStatBinding(StatOfModifyType);

const engine::EnumTable& DescribeEnum(Perk)
{
    // In saves and graphs this one name has a Cyrillic Es where the code has a C.
    static const std::string names = engine::Text::Replace(ZELK_QUOTED_EXPANSION(ZELK_PERKS),
                                                           "SP_Tattoo_KingOfChukhans", "SP_Tattoo_KingOfСhukhans");
    // The same list that defines the enumeration expands here into declarations, so a perk is
    // added in one place.
    static const engine::EnumTable table("Perk", names, [] { [[maybe_unused]] engine::EnumTable::Probe ZELK_PERKS; });
    return table;
}

const std::vector<Skill>& CharacterStats::Skills()
{
    static const std::vector<Skill> skills = [] {
        std::vector<Skill> real = engine::EnumValues<Skill>();
        // `NoUse` stands in the middle of the enumeration, so counting from the first skill to the
        // last would include it.
        std::erase_if(real, [](Skill skill) { return skill == Skill::NoUse || skill == Skill::Max; });
        return real;
    }();
    return skills;
}

ModifyType CharacterStats::ToModifyType(Skill skill)
{
    return Namesake<Skill, ModifyType>(skill).value_or(ModifyType::None);
}

ModifyType CharacterStats::ToModifyType(Primary primary)
{
    return Namesake<Primary, ModifyType>(primary).value_or(ModifyType::None);
}

} // namespace Zelk

#include "engine/core/Enum.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace engine {
namespace {

/// The values that the probes of the table being built have noted so far.
thread_local std::vector<std::int32_t> probed;

} // namespace

EnumTable::Probe::Probe() : Probe(probed.empty() ? 0 : probed.back() + 1) {}

EnumTable::Probe::Probe(std::int32_t value) : _value(value)
{
    probed.push_back(value);
}

EnumTable::EnumTable(std::string_view typeName, std::string_view memberList, void (*declareProbes)())
    : _typeName(typeName)
{
    probed.clear();
    declareProbes();
    for (const std::string& declaration : Text::Split(memberList, ',')) {
        const std::string name = declaration.substr(0, declaration.find('='));
        _members.push_back({std::string(Text::Trim(name)), probed.at(_members.size())});
    }
}

const EnumTable::Member* EnumTable::Find(std::int32_t value) const
{
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::Print(std::int32_t value, bool isFlags) const
{
    if (const Member* member = Find(value))
        return member->name;
    if (!isFlags || value == 0)
        return std::to_string(value);

    // The highest members go first, so that one that stands for several bits is preferred to its parts.
    std::vector<Member> members = _members;
    // Compared as unsigned, so that a member with the top bit set is the highest.
    // NOLINTNEXTLINE(modernize-use-transparent-functors)
    std::ranges::stable_sort(members, std::greater<std::uint32_t>(), &Member::value);
    std::vector<std::string> names;
    std::int32_t rest = value;
    for (const Member& member : members) {
        if (member.value != 0 && (rest & member.value) == member.value) {
            names.insert(names.begin(), member.name);
            rest &= ~member.value;
        }
    }
    return rest == 0 ? Text::Join(names, ", ") : std::to_string(value);
}

std::optional<std::int32_t> EnumTable::Parse(std::string_view text, bool isFlags, bool ignoreCase) const
{
    if (!isFlags)
        return ParseOne(text, isFlags, ignoreCase);

    std::int32_t flags = 0;
    for (const std::string& name : Text::Split(text, ',')) {
        const auto flag = ParseOne(name, isFlags, ignoreCase);
        if (!flag)
            return std::nullopt;
        flags |= *flag;
    }
    return flags;
}

std::optional<std::int32_t> EnumTable::ParseOne(std::string_view text, bool isFlags, bool ignoreCase) const
{
    text = Text::Trim(text);
    for (const Member& member : _members) {
        if (ignoreCase ? Text::EqualsIgnoreCase(member.name, text) : member.name == text)
            return member.value;
    }
    const auto number = Text::ParseInt(text);
    return number && (isFlags || Find(*number)) ? number : std::nullopt;
}

} // namespace engine

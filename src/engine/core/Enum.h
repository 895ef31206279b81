#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` together with the names of its members: `NAMED_ENUM(Side, Left, Right = 3, Back);`.
/// The list takes no trailing comma.
#define NAMED_ENUM(Name, ...) ZELK_NAMED_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_NAMED_ENUM(Name, ...) ZELK_NAMED_ENUM(friend, Name, __VA_ARGS__)

/// Makes an enumeration a set of bits, with their operators: `FLAG_ENUM(Side);` after its declaration.
#define FLAG_ENUM(Name) ZELK_FLAG_ENUM(inline, Name)
/// The same inside a class.
#define NESTED_FLAG_ENUM(Name) ZELK_FLAG_ENUM(friend, Name)

namespace engine {

/// The members of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        std::int32_t value = 0;
    };

    /// Takes a member's place when the list of members is read a second time, as variables, and notes its value.
    class Probe {
    public:
        Probe();
        Probe(std::int32_t value);
        Probe(const Probe& other) : Probe(other._value) {}
        operator std::int32_t() const { return _value; }

    private:
        std::int32_t _value;
    };

    EnumTable(std::string_view typeName, std::string_view memberList, void (*declareProbes)());

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(std::int32_t value) const;

    std::string Print(std::int32_t value, bool isFlags) const;
    std::optional<std::int32_t> Parse(std::string_view text, bool isFlags, bool ignoreCase) const;

private:
    std::optional<std::int32_t> ParseOne(std::string_view text, bool isFlags, bool ignoreCase) const;

    std::string_view _typeName;
    std::vector<Member> _members;
};

template<typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DescribeEnum(value);
};

template<typename E>
concept FlagEnum = std::is_enum_v<E> && requires(E value)
{
    IsFlagEnum(value);
};

/// The member's name; "A, B" for several flags; the number for a value without a name.
template<NamedEnum E>
std::string EnumName(E value)
{
    return DescribeEnum(value).Print(static_cast<std::int32_t>(value), FlagEnum<E>);
}

/// Reads a member's name or number, or "A, B" for flags.
template<NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false)
{
    const auto value = DescribeEnum(E{}).Parse(text, FlagEnum<E>, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template<NamedEnum E>
const std::vector<E>& EnumValues()
{
    static const std::vector<E> values = [] {
        std::vector<E> result;
        for (const EnumTable::Member& member : DescribeEnum(E{}).Members())
            result.push_back(static_cast<E>(member.value));
        return result;
    }();
    return values;
}

template<NamedEnum E>
bool IsDefined(E value)
{
    return DescribeEnum(value).Find(static_cast<std::int32_t>(value)) != nullptr;
}

template<typename E>
requires std::is_enum_v<E>
constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

/// Whether every one of the flags is set.
template<FlagEnum E>
constexpr bool HasFlags(E value, E flags)
{
    return (value & flags) == flags;
}

template<FlagEnum E>
constexpr bool HasAnyFlag(E value, E flags)
{
    return (value & flags) != E{};
}

} // namespace engine

// clang-format off
// A macro's parameter names a type here, and a type takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZELK_NAMED_ENUM(Linkage, Name, ...)                                                                            \
    enum class Name : std::int32_t { __VA_ARGS__ };                                                                    \
    [[maybe_unused]] Linkage const ::engine::EnumTable& DescribeEnum(Name)                                             \
    {                                                                                                                  \
        static const ::engine::EnumTable table(#Name, #__VA_ARGS__, [] {                                               \
            /* Members of a struct rather than locals, so that the names keep their enumeration's case. */             \
            struct ZelkEnumProbes { ::engine::EnumTable::Probe __VA_ARGS__; };                                         \
            [[maybe_unused]] ZelkEnumProbes probes;                                                                    \
        });                                                                                                            \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

#define ZELK_FLAG_ENUM(Linkage, Name)                                                                                  \
    [[maybe_unused]] Linkage constexpr bool IsFlagEnum(Name) { return true; }                                          \
    [[maybe_unused]] Linkage constexpr Name operator~(Name a) { return Name(~int(a)); }                                \
    [[maybe_unused]] Linkage constexpr Name operator|(Name a, Name b) { return Name(int(a) | int(b)); }                \
    [[maybe_unused]] Linkage constexpr Name operator&(Name a, Name b) { return Name(int(a) & int(b)); }                \
    [[maybe_unused]] Linkage constexpr Name operator^(Name a, Name b) { return Name(int(a) ^ int(b)); }                \
    [[maybe_unused]] Linkage constexpr Name& operator|=(Name& a, Name b) { return a = a | b; }                         \
    [[maybe_unused]] Linkage constexpr Name& operator&=(Name& a, Name b) { return a = a & b; }                         \
    [[maybe_unused]] Linkage constexpr Name& operator^=(Name& a, Name b) { return a = a ^ b; }                         \
    static_assert(true)
// NOLINTEND(bugprone-macro-parentheses)
// clang-format on

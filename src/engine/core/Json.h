#pragma once

#include "engine/core/Enum.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text that is not JSON, or a node that has not the shape that its reader needs.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
    JsonError(std::string_view problem, int line, int column);

    /// Counted from 1; 0 when the error is not about a place in a text.
    int Line() const { return _line; }
    int Column() const { return _column; }

private:
    int _line = 0;
    int _column = 0;
};

/// A node of a JSON document, which keeps its members in order and is read leniently: a missing node chains and
/// reads as 0, "", false or empty, and bare numbers and booleans read like the same text in quotes.
///
/// Scalars become strings, as records are written: `node.Set("count", 3)` gives {"count":"3"}. `Number` and `Bool`
/// make bare ones. Beware that adding to a node moves its children, so references to them do not last.
class Json {
public:
    struct Member;

    /// How deep arrays and objects may nest in a text that is parsed.
    static constexpr int MaxDepth = 256;

    Json();
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(float value);
    Json(double value);
    template<std::same_as<bool> B>
    Json(B value) : Json(value ? "true" : "false")
    {}
    template<std::integral I>
    requires(!std::same_as<I, bool>) Json(I value) : Json(std::to_string(value)) {}
    template<NamedEnum E>
    Json(E value) : Json(EnumName(value))
    {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();
    static Json Bool(bool value);
    static Json Number(float value);
    static Json Number(double value);
    template<std::integral I>
    static Json Number(I value)
    {
        return Json(Kind::Number, std::to_string(value));
    }

    /// Allows a byte-order mark, comments and trailing commas. Throws `JsonError`.
    static Json Parse(std::string_view text);

    /// True for a missing node too.
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// "" for null, an array or an object.
    const std::string& AsString() const { return _text; }
    /// `otherwise` when the text is not a whole number that fits.
    int AsInt(int otherwise = 0) const;
    std::int64_t AsLong(std::int64_t otherwise = 0) const;
    float AsFloat(float otherwise = 0) const;
    double AsDouble(double otherwise = 0) const;
    /// "false" in any letter case is false, an empty text is `otherwise`, and any other text is true.
    bool AsBool(bool otherwise = false) const;
    template<NamedEnum E>
    E AsEnum(E otherwise = E{}) const
    {
        return ParseEnum<E>(_text).value_or(otherwise);
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// The number of members or items.
    std::size_t Size() const;
    /// `for (const auto& [key, value] : node.Members())`; empty unless this is an object.
    const std::vector<Member>& Members() const { return _members; }
    /// Empty unless this is an array.
    const std::vector<Json>& Items() const { return _items; }
    std::vector<Member>& EditMembers() { return _members; }
    std::vector<Json>& EditItems() { return _items; }

    /// Makes this an object if it is none. A member that exists keeps its place. Returns the stored value.
    Json& Set(std::string_view key, Json value);
    /// The member to write into, added as null when it is missing: `node.Edit("items").Add(item)`.
    Json& Edit(std::string_view key);
    bool Remove(std::string_view key);
    /// Makes this an array if it is none. Returns the stored item.
    Json& Add(Json item);

    /// On one line, without spaces.
    std::string ToString() const;
    std::string ToIndentedString() const;

    /// The order of members counts.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    Json(Kind kind, std::string text);
    void Become(Kind kind);

    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace engine

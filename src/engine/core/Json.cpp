/*
 * Keeps a JSON tree in which each node has a kind, a text for plain values, and lists of items and
 * members. Numbers stay text until an As method parses them. Reading never changes the tree: a
 * failed lookup gives a shared empty node, so lookups can be chained. Set, Edit and Add change it,
 * and turn the node into an object or array first where needed.
 */
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace engine {
namespace {

// One node serves all failed lookups, so it is handed out as const. It lasts as long as the
// program, and references to it stay valid.
const Json& Missing()
{
    static const Json missing;
    return missing;
}

} // namespace

JsonError::JsonError(std::string_view problem, int line, int column)
    : std::runtime_error(fmt::format("line {}, column {}: {}", line, column, problem)), _line(line), _column(column)
{}

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
Json::Json(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
Json::Json(std::string_view text) : _kind(Kind::String), _text(text) {}
Json::Json(const char* text) : _kind(Kind::String), _text(text) {}
// Makes a string node, as the text constructors do; Number makes a number.
Json::Json(float value) : Json(Text::FromFloat(value)) {}
Json::Json(double value) : Json(Text::FromDouble(value)) {}

// Taking the other node by value makes `node = node["child"]` safe.
Json& Json::operator=(Json other) noexcept
{
    _kind = other._kind;
    _text = std::move(other._text);
    // The old children go to `other` and are freed with it, after this node has its new content.
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Object()
{
    return {Kind::Object, {}};
}

Json Json::Array()
{
    return {Kind::Array, {}};
}

Json Json::Bool(bool value)
{
    return {Kind::Bool, value ? "true" : "false"};
}

Json Json::Number(float value)
{
    // JSON has no infinity or NaN, so these are stored as strings. AsFloat reads the text whatever
    // the kind.
    return std::isfinite(value) ? Json(Kind::Number, fmt::to_string(value)) : Json(value);
}

Json Json::Number(double value)
{
    return std::isfinite(value) ? Json(Kind::Number, fmt::to_string(value)) : Json(value);
}

int Json::AsInt(int otherwise) const
{
    return Text::ParseInt(_text).value_or(otherwise);
}

std::int64_t Json::AsLong(std::int64_t otherwise) const
{
    return Text::ParseLong(_text).value_or(otherwise);
}

float Json::AsFloat(float otherwise) const
{
    return Text::ParseFloat(_text).value_or(otherwise);
}

double Json::AsDouble(double otherwise) const
{
    return Text::ParseDouble(_text).value_or(otherwise);
}

bool Json::AsBool(bool otherwise) const
{
    // Text that ParseBool cannot read counts as true; `otherwise` is for nodes without text, such
    // as objects, arrays and empty strings.
    return _text.empty() ? otherwise : Text::ParseBool(_text).value_or(true);
}

const Json* Json::Find(std::string_view key) const
{
    // Searches in order, so the first of two equal keys wins, and Remove likewise takes out just
    // the first.
    for (const Member& member : _members) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const
{
    const Json* found = Find(key);
    return found ? *found : Missing();
}

const Json& Json::operator[](std::size_t index) const
{
    return index < _items.size() ? _items[index] : Missing();
}

std::size_t Json::Size() const
{
    return IsArray() ? _items.size() : _members.size();
}

// A replaced member keeps its place and a new one goes to the end. Adding can move the other
// members, so references to them from before should not be used afterwards.
Json& Json::Set(std::string_view key, Json value)
{
    constexpr std::size_t SmallRecord = 4;
    if (Json* found = Find(key))
        return *found = std::move(value);
    // The key is copied before Become, which may wipe the very text that the view points into.
    Member added{std::string(key), std::move(value)};
    Become(Kind::Object);
    _members.reserve(SmallRecord);
    return _members.emplace_back(std::move(added)).value;
}

Json& Json::Edit(std::string_view key)
{
    Json* found = Find(key);
    // Unlike the index operator, this adds an empty member when the key is not there, so the
    // caller can write to it.
    return found ? *found : Set(key, {});
}

bool Json::Remove(std::string_view key)
{
    for (auto member = _members.begin(); member != _members.end(); ++member) {
        if (member->key == key) {
            _members.erase(member);
            return true;
        }
    }
    return false;
}

Json& Json::Add(Json item)
{
    Become(Kind::Array);
    return _items.emplace_back(std::move(item));
}

// Spelt out because Clang 16 crashes on the defaulted form.
bool Json::operator==(const Json& other) const
{
    // Numbers are compared as written, so 1 and 1.0 differ, and so do objects with the same
    // members in another order.
    return _kind == other._kind && _text == other._text && _items == other._items && _members == other._members;
}

void Json::Become(Kind kind)
{
    // A node that changes its kind loses all it held: Add on an object drops its members. One that
    // already has the kind is left alone.
    if (_kind != kind)
        *this = Json(kind, {});
}

} // namespace engine

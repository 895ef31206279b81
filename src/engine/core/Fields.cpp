/*
 * Turns JSON values into C++ values, and throws a ContentError where the kind is wrong. ReadFields
 * enters ReadMembers, which applies styles and then hands each member to the field of that name;
 * nested records and objects made in place come back through ReadFields. An error gains the name
 * of each field or style it passes on the way out. Remapping stands apart from reading: it finds
 * the copy that a reference should follow.
 */
#include "engine/core/Fields.h"

#include "engine/core/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bytes of the offending value that an error message quotes; a longer one is cut there and ends in
// dots.
constexpr std::size_t LongestQuote = 60;
// A style that names itself is applied at depths 0 to 15 and refused at 16, which ends the
// recursion.
constexpr int DeepestStyle = 16;

// Declared ahead because it and ApplyStyles call each other: a style may name further styles.
void ReadMembers(const FieldReader& reader, const TypeInfo& type, void* object, int styleDepth);

void ApplyStyles(const FieldReader& styles, const TypeInfo& type, void* object, int depth)
{
    if (depth >= DeepestStyle)
        throw ContentError("the styles lead back to each other");

    // Either one name or a list. Styles are applied in list order, so where two set the same plain
    // field, the later one wins.
    const auto names =
        styles.Value().IsArray() ? styles.As<std::vector<std::string>>() : std::vector{styles.ReadText()};
    for (const std::string& name : names) {
        const FieldReader style(styles.Names().FindStyle(name), styles.Names());
        try {
            ReadMembers(style, type, object, depth + 1);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("style \"{}\": {}", name, error.what()));
        }
    }
}

void ReadMembers(const FieldReader& reader, const TypeInfo& type, void* object, int styleDepth)
{
    if (!reader.Value().IsObject())
        reader.Expected("the fields of a " + type.Name());
    // Styles go in first, so that the object's own members, read afterwards, override them.
    if (reader.Value().Has("style"))
        ApplyStyles(reader.Member("style"), type, object, styleDepth);

    for (const auto& [name, value] : reader.Value().Members()) {
        if (name == "style" || name == "class")
            continue;
        try {
            // Thrown inside the try, so that the message also gets the field's name, as in: field
            // "colour": Button has no such field.
            if (!type.ReadField(object, name, FieldReader(value, reader.Names())))
                throw ContentError(type.Name() + " has no such field");
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("field \"{}\": {}", name, error.what()));
        }
    }
}

template<std::size_t Count>
std::array<float, Count> Numbers(const FieldReader& reader)
{
    std::array<float, Count> numbers{};
    reader.ReadNumbers(numbers.data(), Count);
    return numbers;
}

} // namespace

FieldReader FieldReader::Member(std::string_view name) const
{
    if (!_value.IsObject())
        Expected("an object");
    // The new reader holds references and no copies, so the JSON must outlive it.
    return {_value[name], _names};
}

std::vector<std::string> FieldReader::MemberNames() const
{
    if (!_value.IsObject())
        Expected("an object");
    std::vector<std::string> names;
    for (const Json::Member& member : _value.Members())
        names.push_back(member.key);
    return names;
}

std::size_t FieldReader::Length() const
{
    if (!_value.IsArray())
        Expected("a list");
    return _value.Size();
}

// Checks neither the kind nor the index; the callers here and in Fields.h compare the length
// first.
FieldReader FieldReader::Item(std::size_t index) const
{
    return {_value[index], _names};
}

bool FieldReader::ReadBool() const
{
    if (!_value.IsBool())
        Expected("true or false");
    return _value.AsBool();
}

std::int64_t FieldReader::ReadInteger() const
{
    // Asks twice with different fallbacks: where AsLong has to fall back, the answers are 0 and 1,
    // and the mismatch gives it away.
    const bool isWhole = _value.AsLong(0) == _value.AsLong(1);
    if (!_value.IsNumber() || !isWhole)
        Expected("a whole number");
    return _value.AsLong();
}

double FieldReader::ReadNumber() const
{
    // The fallback is infinite, so a number that AsFloat cannot deliver is refused together with
    // infinity and NaN.
    if (!_value.IsNumber() || !std::isfinite(_value.AsFloat(Infinity)))
        Expected("a number");
    return _value.AsDouble();
}

std::string FieldReader::ReadText() const
{
    if (_value.IsObject())
        return _value.ToString();
    if (!_value.IsString())
        Expected("a text");
    return _value.AsString();
}

void FieldReader::ReadNumbers(float* numbers, std::size_t count) const
{
    if (!_value.IsNumber() && (!_value.IsArray() || _value.Size() != count))
        Expected(fmt::format("a list of {} numbers", count));
    // A lone 2 read as a Vector3 gives 2, 2, 2. List entries go through ReadNumber one by one, so
    // a wrong entry is itself quoted in the error.
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = static_cast<float>(_value.IsNumber() ? ReadNumber() : Item(i).ReadNumber());
}

Color FieldReader::ReadColor() const
{
    if (!_value.IsString())
        return Color::FromJson(_value);

    // A text is a colour name with an optional opacity: "accent/0.5" looks up "accent" and sets
    // its alpha to 0.5. Without a slash, substr takes the whole text and the colour keeps its own
    // alpha.
    const std::string& text = _value.AsString();
    const std::size_t slash = text.find('/');
    const Color color = _names.FindColor(std::string_view(text).substr(0, slash));
    if (slash == std::string::npos)
        return color;

    // Text that is no number falls back to -1, which the range check below refuses.
    const float opacity = Json(text.substr(slash + 1)).AsFloat(-1);
    // Negated, so that NaN is refused as well.
    if (!(opacity >= 0 && opacity <= 1)) // NOLINT(readability-simplify-boolean-expr)
        Expected("an opacity from 0 to 1 after the colour");
    return color.WithAlpha(opacity);
}

Object* FieldReader::ReadReference(Wanted wanted) const
{
    if (_value.IsNull())
        return nullptr;
    if (!_value.IsString())
        Expected("a reference");
    return &_names.FindObject(_value.AsString(), wanted);
}

Shared<SharedObject> FieldReader::ReadShared(Wanted wanted) const
{
    if (_value.IsNull())
        return nullptr;
    if (_value.IsString())
        return _names.FindAsset(_value.AsString(), wanted);
    if (!_value.Has("class"))
        Expected("a resource path, or an object with \"class\"");

    const std::string& className = _value["class"].AsString();
    const TypeInfo* const type = Types::Find(className);
    if (!type)
        throw ContentError(fmt::format("there is no class \"{}\"", className));

    Shared<SharedObject> object = type->CreateShared();
    // Tested before the fields are read, so that a wrong class is reported as such and not as an
    // unknown field.
    if (!wanted.accepts(*object))
        throw ContentError(fmt::format("a {} is no {}", className, PlainTypeName(*wanted.type)));
    // The fields are read through an untyped pointer to the complete object. The cast to void*
    // yields that address even where the SharedObject base lies elsewhere inside it.
    ReadFields(*type, dynamic_cast<void*>(object.Get()));
    _names.FinishObject(*object);
    return object;
}

void FieldReader::ReadFields(const TypeInfo& type, void* object) const
{
    ReadMembers(*this, type, object, 0);
}

void FieldReader::Expected(std::string_view what) const
{
    std::string found = _value.ToString();
    if (found.size() > LongestQuote)
        found = found.substr(0, LongestQuote) + "...";
    throw ContentError(fmt::format("expected {}, found {}", what, found));
}

Remapping::Remapping(std::span<Pair> pairs) : _pairs(pairs)
{
    // The default order, std::ranges::less, is total even for pointers to unrelated objects, which
    // a bare < does not promise. Find must search by the same order.
    std::ranges::sort(pairs, {}, &Pair::first);
}

Object* Remapping::Find(const Object* original) const
{
    // The search stops at the first pair not below the original, which may belong to another
    // object, hence the equality test. With originals at 10, 20 and 30, a search for 25 lands on
    // 30 and gives null, and the Ref codec then leaves the reference as it was.
    const auto found = std::ranges::lower_bound(_pairs, original, {}, &Pair::first);
    return found != _pairs.end() && found->first == original ? found->second : nullptr;
}

namespace detail {

void RemapFields(const TypeInfo& type, void* object, const Remapping& remapping)
{
    type.RemapFields(object, remapping);
}

void ReadValue(bool& value, const FieldReader& reader)
{
    value = reader.ReadBool();
}

void ReadValue(std::string& value, const FieldReader& reader)
{
    value = reader.ReadText();
}

void ReadValue(Json& value, const FieldReader& reader)
{
    value = reader.Value();
}

void ReadValue(Vector2& value, const FieldReader& reader)
{
    const auto [x, y] = Numbers<2>(reader);
    value = {x, y};
}

void ReadValue(Vector3& value, const FieldReader& reader)
{
    const auto [x, y, z] = Numbers<3>(reader);
    value = {x, y, z};
}

void ReadValue(Vector4& value, const FieldReader& reader)
{
    const auto [x, y, z, w] = Numbers<4>(reader);
    value = {x, y, z, w};
}

void ReadValue(Vector2Int& value, const FieldReader& reader)
{
    // Goes through the array codec, so unlike the float vectors it takes no single number: [3, 4]
    // is read, 3 is refused.
    const auto [x, y] = reader.As<std::array<int, 2>>();
    value = {x, y};
}

void ReadValue(Quaternion& value, const FieldReader& reader)
{
    // Authored as Euler angles, not as the four components.
    value = FromEuler(reader.As<Vector3>());
}

void ReadValue(Color& value, const FieldReader& reader)
{
    value = reader.ReadColor();
}

void ReadValue(Rect& value, const FieldReader& reader)
{
    const auto [x, y, width, height] = Numbers<4>(reader);
    value = {x, y, width, height};
}

void ReadValue(Bounds& value, const FieldReader& reader)
{
    // Both parts are read as a Vector3, so a size of 2 means 2, 2, 2.
    value = Bounds::FromSize(reader.Member("center").As<Vector3>(), reader.Member("size").As<Vector3>());
}

} // namespace detail

} // namespace engine

/*
 * Carries component fields to and from the four floats that clips work with. Reading looks up the
 * field's declared type and picks the matching reader call; writing packs the numbers into a small
 * Json value and sends it through the same kind of field reader. `enabled` is written before any
 * lookup.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/assets/AssetNames.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Searches from the class itself towards its bases, so a derived field hides a base field of the
// same name.
const std::type_info& FieldType(const TypeInfo& component, std::string_view name)
{
    for (const TypeInfo* type = &component; type; type = type->Base()) {
        for (const auto& field : type->OwnFields()) {
            if (field->Name() == name)
                return field->ValueType();
        }
    }
    throw ContentError(fmt::format("{} has no field '{}'", component.Name(), name));
}

/// 0 for a type that is not made of floats.
int NumbersIn(const std::type_info& type)
{
    if (type == typeid(float))
        return 1;
    if (type == typeid(Vector2))
        return 2;
    if (type == typeid(Vector3))
        return 3;
    return type == typeid(Vector4) || type == typeid(Color) ? 4 : 0;
}

Json ToContent(const std::type_info& type, const Vector4& value)
{
    // A blend between false (0) and true (1) flips past the halfway point: 0.5 is still false.
    if (type == typeid(bool))
        return Json::Bool(value.x > 0.5f);
    if (type == typeid(float))
        return Json::Number(value.x);

    Json numbers = Json::Array();
    for (int i = 0; i < NumbersIn(type); ++i)
        numbers.Add(Json::Number(value[i]));
    return numbers;
}

} // namespace

Vector4 ReadAnimatedValue(const TypeInfo& component, std::string_view field, const FieldReader& reader)
{
    const std::type_info& type = FieldType(component, field);
    if (type == typeid(bool))
        return Vector4(reader.ReadBool() ? 1.0f : 0.0f);
    if (type == typeid(Color))
        return reader.ReadColor().ToVector();
    if (NumbersIn(type) == 0)
        throw ContentError(fmt::format("a clip cannot drive {}.{}", component.Name(), field));

    Vector4 value(0);
    // Fills from x onwards: a Vector2 sets x and y and leaves z and w at 0.
    reader.ReadNumbers(&value.x, static_cast<std::size_t>(NumbersIn(type)));
    return value;
}

void WriteAnimatedField(Component& component, std::string_view field, const Vector4& value)
{
    if (field == "enabled") {
        component.SetEnabled(value.x > 0.5f);
        return;
    }
    const TypeInfo& type = *Types::Of(component);
    const Json content = ToContent(FieldType(type, field), value);
    AssetNames names;
    // The cast to `void*` gives the start of the whole object, which may differ from the address
    // of its Component base.
    type.ReadField(dynamic_cast<void*>(&component), field, FieldReader(content, names));
    component.OnFieldAnimated();
}

} // namespace engine

/*
 * Looks up layer names in the content's "Layers" table and turns authored values into layer
 * numbers and masks.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/JsonAsset.h"
#include "engine/core/Fields.h"

namespace engine {

namespace {

const Json& LayerTable()
{
    static ContentTable table("Layers");
    return table.Document();
}

} // namespace

int Layers::Find(std::string_view name)
{
    return LayerTable()[name].AsInt(-1);
}

std::string Layers::NameOf(int layer)
{
    // If two names share a number, the first one met wins.
    for (const auto& [name, number] : LayerTable().Members()) {
        if (number.AsInt(-1) == layer)
            return name;
    }
    return "";
}

int Layers::Read(const FieldReader& reader)
{
    // An unknown name becomes -1 and so fails the same range check as a number outside 0 to 31.
    const std::int64_t layer = reader.Value().IsString() ? Find(reader.ReadText()) : reader.ReadInteger();
    if (layer < 0 || layer >= Count)
        reader.Expected("the name of a layer");
    return static_cast<int>(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Only(Layers::Find(name));
    return mask;
}

void LayerMask::Read(const FieldReader& reader)
{
    // The value under "except" is read as a mask itself: a list with layer 3 alone gives 0x8, and
    // its complement is 0xFFFFFFF7.
    if (reader.Value().AsString() == "All") {
        *this = All();
    } else if (reader.Value().Has("except")) {
        *this = ~reader.Member("except").As<LayerMask>();
    } else {
        *this = {};
        for (std::size_t i = 0, count = reader.Length(); i < count; ++i)
            *this = *this | Only(Layers::Read(reader.Item(i)));
    }
}

} // namespace engine

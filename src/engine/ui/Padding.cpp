/*
 * Reads padding from a value; with two entries, [10, 5] gives 10 left and right, 5 top and bottom.
 */
#include "engine/ui/Padding.h"

#include "engine/core/Fields.h"

namespace engine {

void Padding::Read(const FieldReader& reader)
{
    if (reader.Value().Size() == 2) {
        const auto both = reader.As<Vector2>();
        *this = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = reader.As<Vector4>();
        *this = {each.x, each.y, each.z, each.w};
    }
}

} // namespace engine

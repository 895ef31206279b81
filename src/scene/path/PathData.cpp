/*
 * Loads a level's cell costs from a list of integers into bytes, replacing whatever was held
 * before.
 */
#include "scene/path/PathData.h"

#include "engine/core/Type.h"

#include <limits>

namespace Zelk {

void PathData::Describe(engine::Type<PathData>& type)
{
    type.Field("CostData", &PathData::_costData);
}

void PathData::Bytes::Read(const engine::FieldReader& reader)
{
    values.clear();
    const std::size_t length = reader.Length();
    values.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const engine::FieldReader item = reader.Item(i);
        const std::int64_t value = item.ReadInteger();
        // Checked on the wide integer, before the cast: 300 narrowed to a byte would turn into 44.
        if (value < 0 || value > std::numeric_limits<std::uint8_t>::max())
            item.Expected("a cost from 0 to 255");
        values.push_back(static_cast<std::uint8_t>(value));
    }
}

} // namespace Zelk

#pragma once

#include "engine/core/Json.h"

#include <cmath>
#include <cstdint>

namespace Zelk::ConditionRecord {

// A key that is absent leaves the field as it is; one that does not parse, or is not a number ("nan"), reads as 0.

inline void Read(const Json& node, std::string_view key, float& field)
{
    if (node.Has(key)) {
        const float value = node[key].AsFloat();
        field = std::isnan(value) ? 0.0f : value;
    }
}

inline void Read(const Json& node, std::string_view key, int& field)
{
    if (node.Has(key))
        field = node[key].AsInt();
}

inline void Read(const Json& node, std::string_view key, std::int64_t& field)
{
    if (node.Has(key))
        field = node[key].AsLong();
}

} // namespace Zelk::ConditionRecord

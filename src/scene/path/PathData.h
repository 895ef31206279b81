#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Prelude.h"

#include <cstdint>

namespace engine {
class FieldReader;
}

namespace Zelk {

/// What each cell of a level's walk grid costs to leave, by node index: a step out of a cell costs its byte times the
/// step's base. Authored as a list of whole numbers from 0 to 255.
class PathData : public engine::Asset {
public:
    struct Bytes {
        std::vector<std::uint8_t> values;

        void Read(const engine::FieldReader& reader);
    };

    static void Describe(engine::Type<PathData>& type);

    const std::vector<std::uint8_t>& CostData() const { return _costData.values; }
    void SetCostData(std::vector<std::uint8_t> bytes) { _costData.values = std::move(bytes); }

private:
    Bytes _costData;
};

} // namespace Zelk

#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Zelk {

/// The places of one world map as its mini-map picture shows them, and the size of the map's walk grid.
class MiniMapProto : public engine::Asset {
public:
    static constexpr std::string_view Folder = "Entities/MiniMap";

    struct Place {
        NESTED_NAMED_ENUM(PlaceType, Location, Small_Location);

        static void Describe(engine::Type<Place>& type);

        /// The location's level name.
        std::string id;
        PlaceType placeType = PlaceType::Location;
        /// On the picture, in its pixels from its centre.
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        std::string localization;
    };

    static void Describe(engine::Type<MiniMapProto>& type);

    std::vector<Place> places;
    /// In cells.
    Vector2Int worldSize{0, 0};
};

} // namespace Zelk

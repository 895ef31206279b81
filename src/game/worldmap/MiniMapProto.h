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

    /// The asset of that level or map; null for one without.
    static Shared<MiniMapProto> Load(std::string_view levelName);

    std::vector<Place> places;
    /// In walk-grid cells.
    Vector2Int worldSize{150, 150};
};

} // namespace Zelk

#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelk {

/// The places that a level's map picture marks, and the level's extent for the world-map position.
class MiniMapProto : public engine::Asset {
public:
    static constexpr std::string_view Folder = "Entities/MiniMap/";

    struct Place {
        NESTED_NAMED_ENUM(PlaceType, Location, Small_Location);

        static void Describe(engine::Type<Place>& type);

        /// A level name; the place is shown once that location is known.
        std::string id;
        PlaceType placeType = PlaceType::Location;
        /// The marker's anchored position and size, in pixels of the picture.
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        std::string localization;
    };

    static void Describe(engine::Type<MiniMapProto>& type);

    /// Null for a level without one.
    static Shared<MiniMapProto> Load(std::string_view levelName);

    std::vector<Place> places;
    /// In walk-grid cells.
    Vector2Int worldSize{150, 150};
};

} // namespace Zelk

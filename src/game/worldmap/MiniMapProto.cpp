#include "game/worldmap/MiniMapProto.h"

#include "engine/core/Type.h"

namespace Zelk {

void MiniMapProto::Place::Describe(engine::Type<Place>& type)
{
    type.Field("id", &Place::id)
        .Field("placeType", &Place::placeType)
        .Field("x", &Place::x)
        .Field("y", &Place::y)
        .Field("w", &Place::w)
        .Field("h", &Place::h)
        .Field("localization", &Place::localization);
}

void MiniMapProto::Describe(engine::Type<MiniMapProto>& type)
{
    type.Field("places", &MiniMapProto::places).Field("worldSize", &MiniMapProto::worldSize);
}

} // namespace Zelk

/*
 * Ties the fields of the mini-map asset to their names in the stored data, and loads one such
 * asset by its level name.
 */
#include "game/worldmap/MiniMapProto.h"

#include "engine/core/Type.h"
#include "foundation/resources/ResourceManager.h"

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

Shared<MiniMapProto> MiniMapProto::Load(std::string_view levelName)
{
    // The empty name is turned away first, as it would ask for the bare folder path
    // "Entities/MiniMap/".
    if (levelName.empty())
        return nullptr;
    // A level named "North" is looked up as "Entities/MiniMap/North".
    return ResourceManager::Load<MiniMapProto>(std::string(Folder) + "/" + std::string(levelName),
                                               ResourceManager::EXT_ASSET);
}

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Zelk {

/// The locations of the world map that the party knows.
class WorldMap {
public:
    /// Makes a level known; ids are kept in lower case.
    void AddLocation(const std::string& id);
    /// Makes every place of every mini-map known.
    void DebugOpen();
    /// The known locations as an array of ids.
    Json Serialize() const;
    /// Replaces the list.
    void Deserialize(const Json& node);
};

} // namespace Zelk

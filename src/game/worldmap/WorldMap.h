#pragma once

#include <string>

namespace Zelk {

/// The locations of the world map that the party knows.
class WorldMap {
public:
    /// Makes a level known; ids are kept in lower case.
    void AddLocation(const std::string& id);
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace Zelk {

/// The locations of the world map that the party knows, in the order in which they became known.
class WorldMap {
public:
    /// Makes a location known, in lower case; false for an empty key or one already known.
    bool AddLocation(const std::string& key);
    /// Whatever the letter case.
    bool HasLocation(std::string_view key) const;
    /// Clears the world map's fog around the place.
    void OpenLocationOnFog(const std::string& key);
    /// Makes every place of every mini-map known.
    void DebugOpen();
    /// The rest of `OpenLocationOnFog`, once the map's picture has come.
    void OnMapSpriteLoaded(const Shared<engine::Sprite>& sprite, const std::string& mapName,
                           const std::string& locName);
    /// The known locations as an array of ids.
    Json Serialize() const;
    /// Replaces the list with the texts of the array; a missing node leaves it empty.
    void Deserialize(const Json& node);

    const std::vector<std::string>& Locations() const { return locations; }

private:
    std::vector<std::string> locations;
};

} // namespace Zelk

#pragma once

namespace Zelk {

/// The relations between factions.
class Relationship {
public:
    void Reset();
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// A cell of the walk grid.
class Node {
public:
    int x = 0;
    int y = 0;
    bool walkable = false;
    /// The instance id of the character that stands on it; 0 when free.
    std::uint32_t busyId = 0;

    Vector3 GetPosition() const;
    /// With `bypass`, walkable and free or held by `pathid`; otherwise walkable.
    bool CanWalkable(int pathid, bool bypass) const;
    /// Held by another than `pathid`, or free but lockable.
    bool isLockable(int pathid) const;
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

namespace engine {
class FieldReader;
}

namespace Zelk {

/// A cell of the walk grid. Paths are lists of copies, never the grid's own cells.
class Node {
public:
    Node() = default;
    Node(int column, int row, float height, int id, float worldX, float worldZ, bool isWalkable, bool isLockable,
         int busy);
    /// A step of a path: the cell as it stands, entered diagonally or not. Its ground range and sight stay unset.
    Node(const Node& cell, bool enteredDiagonally);

    Vector3 GetPosition() const { return {xCoord, yCoord, zCoord}; }
    /// With `bypass`, walkable and free or held by `pathid`; otherwise walkable.
    bool CanWalkable(int pathid, bool bypass) const;
    /// Held by another than `pathid`, or free but lockable.
    bool isLockable(int pathid) const;

    /// Authored as `[yCoord, zMin, zMax, "wlv"]`: the letters mark it walkable, lockable and see-through.
    void Read(const engine::FieldReader& reader);
    Json Write() const;

    // What each step of a search reads comes first, so that it lies in one cache line whatever the cell's place.
    /// The height of its ground, where a character stands.
    float yCoord = 0;
    /// The path id of the character that stands on it; 0 when free.
    int busyId = 0;
    bool walkable = true;
    /// A closed passage: searches cross it, but nobody is placed on it.
    bool lockable = false;
    /// Sight and fire pass even where nobody may stand.
    bool visibility = false;
    /// Only in a path: the step into this cell was diagonal.
    bool diagonal = false;
    int x = 0;
    int y = 0;
    int ID = 0;
    float xCoord = 0;
    float zCoord = 0;
    float zMin = 0;
    float zMax = 0;
    int sortedIndex = -1;
};

} // namespace Zelk

#pragma once

namespace Zelk {

/// A cell of the walk grid: its column and its row.
struct PathCell {
    int X = 0;
    int Y = 0;

    bool operator==(const PathCell&) const = default;
};

} // namespace Zelk

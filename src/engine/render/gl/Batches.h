#pragma once

#include "engine/render/DrawList.h"

#include <span>

namespace engine::gl {

/// Items that differ only in their placement, and so take one call.
struct Batch {
    DrawItem item;
    Bounds bounds;
    std::vector<Matrix4> placements;
};

using Entries = std::vector<const DrawList::Entry*>;

/// By queue, then so that equal items meet.
void SortForBatching(Entries& entries);

/// By queue and sorting order, then from far to near.
void SortForBlending(Entries& entries, Vector3 viewDirection);

/// Joins equal neighbours.
std::vector<Batch> ToBatches(const Entries& entries);

} // namespace engine::gl

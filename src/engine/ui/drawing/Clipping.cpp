/*
 * Walks the edges of a polygon, keeping the corners inside and adding one where an edge crosses
 * the line.
 */
#include "engine/ui/drawing/Clipping.h"

namespace engine {

void ClipPolygon(std::vector<PaintVertex>& polygon, const HalfPlane& keep, std::vector<PaintVertex>& scratch)
{
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PaintVertex& from = polygon[i];
        const PaintVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = keep.Depth(from.position);
        const float toDepth = keep.Depth(to.position);
        if (fromDepth >= 0)
            scratch.push_back(from);
        // Strictly below zero, so a corner on the line is not added twice. Depths of 3 and -1
        // cross at t = 0.75.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            scratch.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    std::swap(polygon, scratch);
}

} // namespace engine

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <vector>

namespace engine {

struct QuadCorner {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

/// A convex shape with its corners in clockwise order. For a triangle the last two are the same.
using Quad = std::array<QuadCorner, 4>;

/// What a graphic looks like, in its own space.
struct QuadMesh {
    void Add(const Rect& area, const Rect& uv, Color32 color)
    {
        quads.push_back({{{area.Min(), uv.Min(), color},
                          {{area.x, area.YMax()}, {uv.x, uv.YMax()}, color},
                          {area.Max(), uv.Max(), color},
                          {{area.XMax(), area.y}, {uv.XMax(), uv.y}, color}}});
    }

    std::vector<Quad> quads;
};

} // namespace engine

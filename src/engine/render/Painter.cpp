/*
 * Turns a textured rectangle into a short-lived mesh of two triangles and paints it through the
 * virtual `Draw`.
 */
#include "engine/render/Painter.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

void Painter::DrawTexture(const Shared<Texture>& texture, const Rect& area, Color tint, const Rect& uv)
{
    const Mesh quad({.positions = {{area.x, area.y, 0},
                                   {area.x, area.YMax(), 0},
                                   {area.XMax(), area.YMax(), 0},
                                   {area.XMax(), area.y, 0}},
                     .colors = std::vector(4, tint),
                     .uvs = {uv.Min(), {uv.x, uv.YMax()}, uv.Max(), {uv.XMax(), uv.y}},
                     .subMeshes = {{{0, 1, 2, 0, 2, 3}}}});
    // The quad is gone when this function returns, so `Draw` must not keep the pointer for later.
    Draw({.mesh = &quad, .texture = texture});
}

} // namespace engine

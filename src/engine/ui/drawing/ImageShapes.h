#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// A sprite as it is about to be laid over an area. Lengths are in canvas units.
struct SpritePatch {
    Rect uv;
    Vector2 size;
    /// Left, bottom, right and top.
    Vector4 border;
    Color32 color;
};

/// Borders shrink where the area is too small for them.
void AddSliced(QuadMesh& mesh, const Rect& area, const SpritePatch& patch, bool hollow);
/// From the bottom left.
void AddTiled(QuadMesh& mesh, const Rect& area, const SpritePatch& patch);
/// Keeps the filled part of a mesh that covers `area`. A sweep starts `startAngle` degrees clockwise from the top.
void CutToFill(QuadMesh& mesh, const Rect& area, ImageFill fill, float amount, float startAngle);

} // namespace engine

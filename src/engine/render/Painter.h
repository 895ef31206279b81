#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

#include <optional>

namespace engine {

class Material;
class Mesh;
class ShaderValues;
class Texture;

/// A run of a mesh's first sub-mesh, whose positions are pixels from the bottom left.
struct PaintBatch {
    const Mesh* mesh = nullptr;
    int firstIndex = 0;
    /// Negative for all that follow.
    int indexCount = -1;
    /// Without one: the vertex colours times the texture, blended by alpha.
    const Material* material = nullptr;
    /// Goes over the material's "_MainTex".
    Shared<Texture> texture;
    const ShaderValues* block = nullptr;
    std::optional<Rect> scissor;
    Matrix4 matrix{1};
};

/// Paints flat things over a picture, in the order of the calls, without depth and on both sides.
class Painter {
public:
    /// The pixels that positions count: the screen's, or those of the camera's target texture.
    virtual Vector2 Size() const = 0;

    virtual void Draw(const PaintBatch& batch) = 0;

    /// For a texture whose rows run from the top down, pass `uv` = {0, 1, 1, -1}.
    void DrawTexture(const Shared<Texture>& texture, const Rect& area, Color tint = Color::White,
                     const Rect& uv = {0, 0, 1, 1});

protected:
    ~Painter() = default;
};

} // namespace engine

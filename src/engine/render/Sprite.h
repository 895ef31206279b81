#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture, with what is needed to place and stretch it.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole texture.
    explicit Sprite(Shared<Texture> whole);

    static void Describe(Type<Sprite>& type);

    Vector2 Size() const { return rect.Size(); }
    /// `rect` in texture coordinates.
    Rect UVRect() const;

    Shared<Texture> texture;
    /// In pixels.
    Rect rect;
    /// The pixels at the left, bottom, right and top that keep their size when it is sliced.
    Vector4 border;
    /// From 0 to 1 across `rect`.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

} // namespace engine

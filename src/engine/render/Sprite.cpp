/*
 * Describes a sprite's fields and turns its pixel rectangle into texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Type.h"

namespace engine {

// `texture` must stay declared before `rect`, whose value is read from it after `whole` was moved
// away. It must not be null.
Sprite::Sprite(Shared<Texture> whole) : texture(std::move(whole)), rect(Rect::FromMinMax({}, texture->Size())) {}

void Sprite::Describe(Type<Sprite>& type)
{
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("border", &Sprite::border)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

// On a texture of 128 by 64, a rect from (32, 0) to (64, 64) becomes (0.25, 0) to (0.5, 1).
Rect Sprite::UVRect() const
{
    if (!texture)
        return {0, 0, 1, 1};
    return Rect::FromMinMax(rect.Min() / texture->Size(), rect.Max() / texture->Size());
}

} // namespace engine

/*
 * Builds the quads for a sprite, a plain rectangle or a part of a texture. `Image` first finds the
 * area to draw, fills it according to its mode, and then cuts the result to the fill amount.
 * Filling the mesh also settles which texture goes with it, so `MainTexture` is right only after
 * `GetMesh`. The setters rebuild nothing themselves; they mark the mesh as stale when a value
 * really changes.
 */
#include "engine/ui/Image.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/ImageShapes.h"
#include "engine/ui/drawing/SpriteAtlas.h"

namespace engine {

namespace {

/// The density at which one texel of a sprite is one canvas unit.
constexpr float ReferencePixelsPerUnit = 100;

} // namespace

Image::Image() = default;

Image::~Image() = default;

void Image::Describe(Type<Image>& type)
{
    type.Extends<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("mode", &Image::_mode)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("hollow", &Image::_hollow)
        .Field("spriteScale", &Image::_spriteScale)
        .Field("fill", &Image::_fill)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillStartAngle", &Image::_fillStartAngle)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount)
        .Operation("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(Shared<Sprite> sprite)
{
    SetMeshField(_sprite, std::move(sprite));
}

void Image::SetOverrideSprite(Shared<Sprite> sprite)
{
    SetMeshField(_overrideSprite, std::move(sprite));
}

Vector2 Image::NativeSize() const
{
    const Sprite* const sprite = ShownSprite();
    return sprite ? sprite->Size() * UnitsPerTexel(*sprite) : Vector2();
}

void Image::SetNativeSize()
{
    // Without a sprite the native size is zero, and applying it would collapse the rectangle.
    if (ShownSprite())
        GetRectTransform().SetSize(NativeSize());
}

Shared<Texture> Image::MainTexture()
{
    return _drawnTexture;
}

void Image::FillMesh(QuadMesh& mesh)
{
    const Rect area = DrawnArea();
    if (area.width <= 0 || area.height <= 0)
        return;
    if (const Sprite* const sprite = ShownSprite()) {
        AddSprite(mesh, *sprite, area);
    } else {
        _drawnTexture = nullptr;
        mesh.Add(area, {}, Color32::From(GetColor()));
    }
    // Clamped here as well as in the setter, because the field is also registered in `Describe`
    // and need not come through `SetFillAmount`.
    CutToFill(mesh, area, _fill, Clamp01(_fillAmount), _fillStartAngle);
}

// A sprite counts only with a texture and a rectangle that is not empty. An override that fails
// this gives null; the ordinary sprite does not step in for it.
const Sprite* Image::ShownSprite() const
{
    const Sprite* const sprite = _overrideSprite ? _overrideSprite.Get() : _sprite.Get();
    return sprite && sprite->texture && sprite->rect.width > 0 && sprite->rect.height > 0 ? sprite : nullptr;
}

float Image::UnitsPerTexel(const Sprite& sprite) const
{
    // With a sprite scale of 1, a sprite of 200 pixels per unit gives 100 / 200, half a canvas
    // unit for each texel.
    return _spriteScale * Divide(ReferencePixelsPerUnit, sprite.pixelsPerUnit, 1);
}

Rect Image::DrawnArea() const
{
    RectTransform& rect = GetRectTransform();
    const Rect area = rect.GetRect();
    const Sprite* const sprite = ShownSprite();
    if (!_preserveAspect || !sprite)
        return area;
    // The smaller ratio keeps the whole sprite inside, and the pivot shares out the space left
    // over. A 50 by 50 sprite in a 200 by 100 area has ratios 4 and 2, becomes 100 by 100, and
    // with a pivot of 0.5 starts 50 units from the left.
    const Vector2 ratio = area.Size() / sprite->Size();
    const Vector2 size = sprite->Size() * std::min(ratio.x, ratio.y);
    const Vector2 min = area.Min() + (area.Size() - size) * rect.Pivot();
    return Rect::FromMinMax(min, min + size);
}

void Image::AddSprite(QuadMesh& mesh, const Sprite& sprite, const Rect& area)
{
    const bool sliced = _mode == ImageMode::Stretched && sprite.border != Vector4(0);
    const bool tiled = _mode == ImageMode::Tiled;
    // Sliced and tiled sprites keep their texels at a fixed size, while a single quad stretches
    // them to the area, perhaps differently on each axis.
    const Vector2 unitsPerTexel = sliced || tiled ? Vector2(UnitsPerTexel(sprite)) : area.Size() / sprite.Size();
    // The atlas is asked for the density in screen pixels per texel, taken from the axis that is
    // stretched more.
    const AtlasPlace place = SpriteAtlas::Find(sprite, std::max(unitsPerTexel.x, unitsPerTexel.y) * PixelsPerUnit());
    _drawnTexture = place.texture;

    // The border is scaled by x alone, which is enough for slicing because both axes are equal
    // there.
    const SpritePatch patch{place.uv, sprite.Size() * unitsPerTexel, sprite.border * unitsPerTexel.x,
                            Color32::From(GetColor())};
    if (sliced)
        AddSliced(mesh, area, patch, _hollow);
    else if (tiled)
        AddTiled(mesh, area, patch);
    else
        mesh.Add(area, patch.uv, patch.color);
}

void RawImage::Describe(Type<RawImage>& type)
{
    type.Extends<Graphic>().Field("texture", &RawImage::_texture).Field("uvRect", &RawImage::_uvRect);
}

void RawImage::SetTexture(Shared<Texture> texture)
{
    if (std::exchange(_texture, std::move(texture)) != _texture)
        InvalidateMesh();
}

void RawImage::SetUVRect(const Rect& uvRect)
{
    if (std::exchange(_uvRect, uvRect) != uvRect)
        InvalidateMesh();
}

void RawImage::FillMesh(QuadMesh& mesh)
{
    // With no texture the mesh stays empty, unlike `Image`, which then draws a plain rectangle.
    if (_texture)
        mesh.Add(GetRectTransform().GetRect(), _uvRect, Color32::From(GetColor()));
}

} // namespace engine

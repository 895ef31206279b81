#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// `Stretched` keeps the sprite's borders, if it has any, at their size.
NAMED_ENUM(ImageMode, Stretched, Simple, Tiled);
/// The way in which a filled image grows. The last two sweep around the centre.
NAMED_ENUM(ImageFill, None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise);

/// Shows a sprite, or without one a plain rectangle, in its colour.
class Image : public Graphic {
public:
    Image();
    ~Image() override;

    static void Describe(Type<Image>& type);

    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite);
    /// Shown in the sprite's place while it is set.
    void SetOverrideSprite(Shared<Sprite> sprite);

    void SetMode(ImageMode mode) { SetMeshField(_mode, mode); }
    void SetPreserveAspect(bool preserve) { SetMeshField(_preserveAspect, preserve); }

    ImageFill Fill() const { return _fill; }
    void SetFill(ImageFill fill) { SetMeshField(_fill, fill); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetMeshField(_fillAmount, Clamp01(amount)); }

    /// The sprite's size in canvas units; zero without one.
    Vector2 NativeSize() const;
    void SetNativeSize();

    Shared<Texture> MainTexture() override;

protected:
    void FillMesh(QuadMesh& mesh) override;

private:
    template<class T>
    void SetMeshField(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            InvalidateMesh();
    }

    const Sprite* ShownSprite() const;
    float UnitsPerTexel(const Sprite& sprite) const;
    Rect DrawnArea() const;
    void AddSprite(QuadMesh& mesh, const Sprite& sprite, const Rect& area);

    Shared<Sprite> _sprite;
    ImageMode _mode = ImageMode::Stretched;
    bool _preserveAspect = false;
    bool _hollow = false;
    float _spriteScale = 1;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    float _fillStartAngle = 0;

    Shared<Sprite> _overrideSprite;
    Shared<Texture> _drawnTexture;
};

/// Shows a part of any texture, such as one that a camera draws into. Without a texture it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const Shared<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Shared<Texture> texture);
    const Rect& UVRect() const { return _uvRect; }
    void SetUVRect(const Rect& uvRect);

    Shared<Texture> MainTexture() override { return _texture; }

protected:
    void FillMesh(QuadMesh& mesh) override;

private:
    Shared<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine

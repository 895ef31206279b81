#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Padding.h"
#include "engine/ui/QuadMesh.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class Texture;

/// How a graphic that stands upright on the screen is fitted to the pixels.
enum class PixelSnap { Corners, Origin };

/// Something that a canvas draws and that pointers hit. As it is, it draws nothing and only takes hits.
class Graphic : public UIComponent {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A second colour that the whole mesh is multiplied by. Controls show their state with it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// Fades the tint.
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// Where pointers hit it, in its own space.
    Rect HitRect() const;

    /// Screen pixels to one of the canvas's units; 1 without a canvas.
    float PixelsPerUnit() const;

    /// Builds the mesh if it is out of date.
    const QuadMesh& GetMesh();
    /// Asked after `GetMesh`. Null stands for plain white.
    virtual Shared<Texture> MainTexture() { return nullptr; }
    virtual PixelSnap Snapping() const { return PixelSnap::Corners; }

    /// `FillMesh` will be called again before the next drawing. It may be called from any `FillMesh`.
    void InvalidateMesh();

protected:
    Graphic() = default;
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

    /// Adds quads in the object's own space to an empty mesh, with `GetColor` already applied. It is called only when
    /// something is drawn, and again after a change of colour, rectangle or canvas scale.
    virtual void FillMesh(QuadMesh&) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;
    void OnRectChanged() override;
    void OnCanvasChanged() override;
    void OnFieldAnimated() override { InvalidateMesh(); }

private:
    void FadeTint(Color target, float seconds, bool ignoreTimeScale);

    Color _color = Color::White;
    bool _raycastTarget = true;
    Padding _hitMargin;

    Color _tint = Color::White;
    Tween _fade;
    QuadMesh _mesh;
    bool _meshStale = true;
    float _meshScale = 1;
};

/// An invisible area that takes pointer events.
class HitArea final : public Graphic {};

} // namespace engine

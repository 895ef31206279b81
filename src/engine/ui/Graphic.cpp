/*
 * Keeps a graphic's mesh and tint, and rebuilds the mesh only when it is asked for. Changes of
 * colour, rectangle or canvas scale mark the mesh as stale, while a new tint or transform only
 * invalidates the picture. Every change of tint goes through `FadeTint`, so a new one replaces the
 * fade in progress.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Guard.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type)
{
    type.Extends<Component>()
        .Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Field("hitMargin", &Graphic::_hitMargin)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

void Graphic::SetColor(Color color)
{
    if (std::exchange(_color, color) != color)
        InvalidateMesh();
}

void Graphic::SetTint(Color tint)
{
    FadeTint(tint, 0, true);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha)
{
    FadeTint(useAlpha ? target : target.WithAlpha(_tint.a), seconds, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale)
{
    FadeTint(_tint.WithAlpha(alpha), seconds, ignoreTimeScale);
}

Rect Graphic::HitRect() const
{
    const Padding outwards{-_hitMargin.left, -_hitMargin.top, -_hitMargin.right, -_hitMargin.bottom};
    return outwards.Inside(GetRectTransform().GetRect());
}

float Graphic::PixelsPerUnit() const
{
    const Canvas* const canvas = RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

const QuadMesh& Graphic::GetMesh()
{
    // The mark is cleared before filling, so an `InvalidateMesh` made during `FillMesh` survives
    // and causes another build at the next call.
    if (std::exchange(_meshStale, false)) {
        _meshScale = PixelsPerUnit();
        _mesh.quads.clear();
        Guarded(this, "FillMesh", [this] { FillMesh(_mesh); });
    }
    return _mesh;
}

void Graphic::InvalidateMesh()
{
    _meshStale = true;
    InvalidatePicture();
}

void Graphic::OnEnable()
{
    UIComponent::OnEnable();
    GetTransform().Watch(*this);
    InvalidateMesh();
}

void Graphic::OnDisable()
{
    UIComponent::OnDisable();
    GetTransform().Unwatch(*this);
}

void Graphic::OnParentChanged()
{
    UIComponent::OnParentChanged();
    OnCanvasChanged();
}

void Graphic::OnTransformChanged()
{
    InvalidatePicture();
}

void Graphic::OnRectChanged()
{
    InvalidateMesh();
}

void Graphic::OnCanvasChanged()
{
    // A mesh built at scale 1.5 is kept under another canvas of 1.5 and rebuilt under one of 2.
    if (_meshScale != PixelsPerUnit())
        InvalidateMesh();
}

void Graphic::FadeTint(Color target, float seconds, bool ignoreTimeScale)
{
    // Comes before the comparison: a running fade would otherwise carry the tint away from a
    // target that it happens to equal now.
    _fade.Kill();
    if (target == _tint)
        return;
    // Starts from the tint of this moment, so interrupting a fade causes no jump. The end sets the
    // target itself, free of rounding.
    const auto apply = [this, from = _tint, target](float progress) {
        _tint = progress >= 1 ? target : Lerp(from, target, progress);
        InvalidatePicture();
    };
    // An inactive graphic takes the target at once instead of starting a tween.
    if (seconds <= 0 || !IsActiveAndEnabled())
        return apply(1);
    _fade = Tween::Start(this, 0, 1, seconds, apply).WithEase(Ease::Linear);
    if (ignoreTimeScale)
        _fade.Unscaled();
}

} // namespace engine

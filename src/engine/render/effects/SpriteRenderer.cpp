/*
 * Draws a sprite as a rectangle of two triangles. Submit refreshes the mesh, puts the texture in
 * the property block and adds one item. LocalRect gives the size to both the mesh and the bounds,
 * so the two agree.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/DefaultMaterial.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Positions and texture coordinates both use this order, so they match index by index.
std::vector<Vector2> CornersOf(const Rect& rect)
{
    return {rect.Min(), {rect.x, rect.YMax()}, rect.Max(), {rect.XMax(), rect.y}};
}

} // namespace

SpriteRenderer::SpriteRenderer()
{
    SetShadowCasting(ShadowCastingMode::Off);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("facesCamera", &SpriteRenderer::facesCamera);
}

Rect SpriteRenderer::LocalRect() const
{
    if (!sprite)
        return {};
    // 100 by 50 pixels at 100 a unit make 1 by 0.5. A pivot of (0.5, 0) then gives x from -0.5 to
    // 0.5 and y from 0 to 0.5.
    const Vector2 size = sprite->Size() * Divide(1.0f, sprite->pixelsPerUnit);
    return Rect::FromMinMax(-size * sprite->pivot, size * (1.0f - sprite->pivot));
}

Bounds SpriteRenderer::GetBounds() const
{
    const Rect rect = LocalRect();
    // Turned any way round a pivot inside the picture, no corner gets further away than the
    // diagonal.
    const Bounds local = facesCamera ? Bounds{Vector3(0), Vector3(Magnitude(rect.Size()))}
                                     : Bounds::FromSize({rect.Center(), 0}, {rect.Size(), 0});
    return local.Transformed(GetTransform().LocalToWorld());
}

// Needs a sprite, which Submit has checked.
void SpriteRenderer::UpdateMesh()
{
    MeshData data;
    for (const Vector2& corner : CornersOf(LocalRect()))
        data.positions.emplace_back(corner, 0);
    data.uvs = CornersOf(sprite->UVRect());
    data.colors.assign(data.positions.size(), color);
    data.Indices() = {0, 1, 2, 0, 2, 3};

    const MeshData& shown = _mesh.Data();
    // The indices are the same every time, so they need no comparing.
    if (data.positions != shown.positions || data.uvs != shown.uvs || data.colors != shown.colors)
        _mesh.Edit() = std::move(data);
}

void SpriteRenderer::Submit(DrawList& list, const Camera& camera)
{
    if (!sprite)
        return;
    UpdateMesh();
    EnsureMaterial(*this, "Materials/Transparent");
    EditPropertyBlock().SetTexture("_MainTex", sprite->texture);

    DrawItem item = ItemFor(_mesh);
    if (facesCamera)
        item.matrix = Compose(GetTransform().Position(), camera.GetTransform().Rotation(), GetTransform().WorldScale());
    list.Add(item);
}

} // namespace engine

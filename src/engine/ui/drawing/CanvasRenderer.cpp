/*
 * Hands the picture of an outermost world canvas to the renderer, one draw item per batch. Both
 * the bounds and the items come from CanvasPicture, which may repaint the canvas if it has
 * changed.
 */
#include "engine/ui/drawing/CanvasRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Batcher.h"
#include "engine/ui/drawing/CanvasContent.h"

namespace engine {

Bounds CanvasRenderer::GetBounds() const
{
    const Batcher* const picture = CanvasPicture();
    return (picture ? picture->GetMesh().GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void CanvasRenderer::Submit(DrawList& list, const Camera&)
{
    static const ShaderName mainTexture("_MainTex");
    const Batcher* const picture = CanvasPicture();
    if (!picture)
        return;

    // Sized before the loop, since each item keeps a pointer to its block and a later resize could
    // move them.
    _textures.resize(picture->Batches().size());
    DrawItem item = ItemFor(picture->GetMesh());
    item.shadowCasting = ShadowCastingMode::Off;
    item.receivesShadows = false;
    for (std::size_t i = 0; i < _textures.size(); ++i) {
        const Batcher::Batch& batch = picture->Batches()[i];
        _textures[i].SetTexture(mainTexture, batch.texture);
        // A world canvas is painted with a sub-mesh per batch, so the two share their number.
        item.subMesh = static_cast<int>(i);
        item.block = &_textures[i];
        item.sortingOrder = batch.order;
        list.Add(item);
    }
}

void CanvasRenderer::OnCreate()
{
    if (!SharedMaterial())
        SetSharedMaterial(Assets::Load<Material>("Materials/Transparent"));
}

const Batcher* CanvasRenderer::CanvasPicture() const
{
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    // A nested canvas draws nothing here, because the outermost one lists its graphics too.
    const bool shows = canvas && canvas->Enabled() && canvas->Space() == CanvasSpace::World && canvas->IsRoot();
    return shows ? &canvas->Content().Picture() : nullptr;
}

} // namespace engine

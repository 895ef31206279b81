/*
 * Paints flat batches into a render target or the window, in units that don't depend on its pixel
 * count. Draw binds the target first, because the projection and the scissor both need its size in
 * pixels, then hands mesh, material and values to the Device.
 */
#include "engine/render/gl/TargetPainter.h"

#include "engine/render/gl/Device.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/ViewValues.h"

namespace engine::gl {
namespace {

const ShaderName TextureName("_MainTex");

void Confine(const Rect& area, Vector2 scale)
{
    const Vector2Int min = glm::round(area.Min() * scale);
    // Rounding both edges, not the size, lets neighbouring areas meet without a gap: 1 to 3 at a
    // scale of 1.25 covers pixels 1 to 4. An empty area is held at 0, as glScissor rejects
    // negative sizes.
    const Vector2Int size = glm::max(Vector2Int(glm::round(area.Max() * scale)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace

void TargetPainter::Draw(const PaintBatch& batch)
{
    if (!batch.mesh || batch.mesh->SubMeshCount() == 0)
        return;

    Device& device = Device::Current();
    const Material& material = batch.material && batch.material->GetShader() ? *batch.material : device.paint;
    const Vector2Int pixels = Device::MakeTarget(_target);
    // Maps 0 to the size onto clip space -1 to 1: with a width of 200, x = 150 becomes 150 * 2 /
    // 200 - 1 = 0.5.
    SetProjection(_values, Compose({-1, -1, 0}, NoRotation, {2.0f / _size, 0}), pixels);
    _values.SetTexture(TextureName, batch.texture ? batch.texture : material.MainTexture());

    if (batch.scissor)
        Confine(batch.scissor->Intersection(Rect::FromMinMax({}, _size)), Vector2(pixels) / _size);
    device.Draw({.mesh = *batch.mesh,
                 .shader = *material.GetShader(),
                 .bindings = {{&_values, batch.block, &material}},
                 .state = Flattened(material.State()),
                 .placements = {&batch.matrix, 1},
                 .firstIndex = batch.firstIndex,
                 .indexCount = batch.indexCount});
    // The scissor would otherwise cut later clears and draws as well.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine::gl

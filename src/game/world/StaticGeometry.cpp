/*
 * Draws batches of level meshes every frame through the game's camera. LateUpdate reaches the
 * camera by way of the game and its camera control, and draws nothing if any of them is missing.
 * Draw then discards whole batches outside the view, and after that single items, before DrawItem
 * submits what remains.
 */
#include "game/world/StaticGeometry.h"

#include "combat/camera/CameraControl.h"
#include "engine/core/Fields.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Layers.h"
#include "game/Game.h"
#include "game/weather/Weather.h"

namespace Zelk {

void StaticGeometry::BatchItem::Read(const engine::FieldReader& reader)
{
    bounds = reader.Member("bounds").As<engine::Bounds>();
    // Fills the matrix in place as sixteen numbers in a row, so the data must list them in the
    // matrix's own memory order.
    reader.Member("matrix").ReadNumbers(&matrix[0][0], 16);
}

void StaticGeometry::Batch::Describe(engine::Type<Batch>& type)
{
    type.Field("mesh", &Batch::mesh)
        .Field("meshIndex", &Batch::meshIndex)
        .Field("material", &Batch::material)
        .Field("bounds", &Batch::bounds)
        .Field("items", &Batch::items);
}

void StaticGeometry::Describe(engine::Type<StaticGeometry>& type)
{
    type.Field("batches", &StaticGeometry::batches);
}

void StaticGeometry::Start()
{
    const Ref<Game>& game = Game::World();
    const Ref<Weather> weather = game ? game->GetWeather() : nullptr;
    if (weather && weather->Probe())
        _anchorProbe = &weather->Probe()->GetTransform();
}

void StaticGeometry::LateUpdate()
{
    const Ref<Game>& game = Game::World();
    const Ref<CameraControl> control = game ? game->cameraControl() : nullptr;
    const Ref<engine::Camera> camera = control ? control->GetComponent<engine::Camera>() : nullptr;
    if (camera)
        Draw(*camera);
}

void StaticGeometry::Draw(const engine::Camera& camera) const
{
    if (batches.empty())
        return;
    const int layer = engine::Layers::Find(LevelLayer);
    const engine::Frustum view = camera.GetFrustum();
    for (const Batch& batch : batches) {
        // The batch's bounds must enclose those of all its items; an item sticking out would
        // vanish whenever the rest of the batch is out of view.
        if (batch.items.empty() || !view.Intersects(batch.bounds))
            continue;
        // A lone item is drawn on the strength of the batch's test, without looking at its own
        // bounds.
        if (batch.items.size() == 1) {
            DrawItem(batch, batch.items.front(), layer, camera);
            continue;
        }
        for (const BatchItem& item : batch.items) {
            if (view.Intersects(item.bounds))
                DrawItem(batch, item, layer, camera);
        }
    }
}

void StaticGeometry::DrawItem(const Batch& batch, const BatchItem& item, int layer, const engine::Camera& camera) const
{
    // Items of a batch share the mesh, submesh and material and differ here only in their matrix;
    // each one is a separate draw call.
    engine::Graphics::DrawMesh(batch.mesh, batch.material,
                               {.matrix = item.matrix,
                                .subMesh = batch.meshIndex,
                                .layer = layer,
                                .camera = &camera,
                                .shadowCasting = engine::ShadowCastingMode::On,
                                .receivesShadows = true});
}

} // namespace Zelk

/*
 * Places a piece of ground in the world, answers questions about its surface there, and draws it
 * with its grass. Queries shift world points by the object's position into the space of the data
 * and shift the result back. GetBounds makes the ground chunks and Submit draws nothing without
 * them, so the bounds have to be asked for first, and again after SetData. Submit then picks a
 * level for each chunk by its distance, and adds the grass last.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/DefaultMaterial.h"
#include "engine/render/effects/WindZone.h"
#include "engine/render/terrain/GrassField.h"
#include "engine/render/terrain/GroundChunks.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {

/// How many pixels one unit covers at a distance from the camera.
float PixelsPerUnit(const Camera& camera, float distance)
{
    // An orthographic view is equally high at any distance. In perspective, 60 degrees and 1080
    // pixels at distance 100 give a half height of 57.7 units, so about 9.4 pixels per unit.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * DegreesToRadians / 2);
    return Divide(static_cast<float>(camera.PixelSize().y), 2 * halfHeight, Infinity);
}

} // namespace

Terrain::Terrain()
{
    SetShadowCasting(ShadowCastingMode::Off);
}

// Defined here because the header only declares the types that the unique pointers delete.
Terrain::~Terrain() = default;

void Terrain::Describe(Type<Terrain>& type)
{
    type.Extends<Renderer>()
        .Field("data", &Terrain::_data)
        .Field("grassMaterial", &Terrain::_grassMaterial)
        .Field("heightmapMaximumLOD", &Terrain::heightmapMaximumLOD)
        .Field("heightmapPixelError", &Terrain::heightmapPixelError)
        .Field("basemapDistance", &Terrain::basemapDistance)
        .Field("detailObjectDistance", &Terrain::detailObjectDistance)
        .Field("drawTreesAndFoliage", &Terrain::drawTreesAndFoliage)
        .Field("drawInstanced", &Terrain::drawInstanced);
}

void Terrain::SetData(Shared<TerrainData> data)
{
    // The chunks refer to the old data, so they have to go before it may be freed.
    _ground.reset();
    _grass.reset();
    _data = std::move(data);
}

Matrix4 Terrain::DataToWorld() const
{
    return Compose(GetTransform().Position(), NoRotation, Vector3(1));
}

float Terrain::SampleHeight(Vector3 world) const
{
    const Vector3 position = GetTransform().Position();
    return position.y + (_data ? _data->HeightAt({world.x - position.x, world.z - position.z}) : 0);
}

MeshData Terrain::SurfaceWithin(const Bounds& world) const
{
    if (!_data)
        return {};
    return GroundSurface(*_data, {world.center - GetTransform().Position(), world.extents}, heightmapMaximumLOD);
}

Bounds Terrain::GetBounds() const
{
    if (_data && !_ground)
        _ground = std::make_unique<GroundChunks>(*_data);
    return (_ground ? _ground->GetBounds() : Bounds()).Transformed(DataToWorld());
}

void Terrain::Submit(DrawList& list, const Camera& camera)
{
    if (!_ground)
        return;
    EnsureMaterial(*this, "Materials/Flat");
    const Vector3 position = GetTransform().Position();
    const Vector3 eye = camera.GetTransform().Position() - position;
    const Frustum view = camera.GetFrustum();
    const bool castsShadows = ShadowCasting() != ShadowCastingMode::Off;

    DrawItem item = ItemFor(*Mesh::Of(MeshShape::Plane));
    item.matrix = DataToWorld();
    for (GroundChunk& chunk : _ground->Chunks()) {
        // With shadows on, a chunk out of view is still submitted, as its shadow may fall into
        // view.
        if (!castsShadows && !view.Intersects({chunk.bounds.center + position, chunk.bounds.extents}))
            continue;
        const float distance = Distance(eye, chunk.bounds.ClosestPoint(eye));
        // At 9.4 pixels per unit, 5 pixels allow 0.53 units. Beyond `basemapDistance` any error
        // passes, which gives the coarsest level.
        const float allowedError =
            distance > basemapDistance ? Infinity : heightmapPixelError / PixelsPerUnit(camera, distance);
        // The larger number is the coarser level, so `heightmapMaximumLOD` holds back finer ones.
        item.mesh = &_ground->MeshOf(chunk, std::max(chunk.CoarsestLevelWithin(allowedError), heightmapMaximumLOD));
        list.Add(item);
    }
    if (drawTreesAndFoliage)
        SubmitGrass(list, camera, item);
}

void Terrain::SubmitGrass(DrawList& list, const Camera& camera, DrawItem item)
{
    const QualitySettings& quality = Quality::Settings();
    const float reach = detailObjectDistance * quality.grassReach;
    if (reach <= 0)
        return;
    if (!_grass || !_grass->FitsData())
        _grass = std::make_unique<GrassField>(*_data);
    if (!_grassMaterial)
        _grassMaterial = Assets::Load<Material>("Materials/Grass");
    EditPropertyBlock().SetVector("_Wind", WindZone::Velocity());

    // The item is a copy, so these changes do not reach the ground's own items.
    item.material = _grassMaterial.Get();
    item.shadowCasting = ShadowCastingMode::Off;
    _grass->Submit(
        list, item,
        {camera.GetTransform().Position(), camera.GetFrustum(), reach, quality.grassThinning, drawInstanced});
}

} // namespace engine

/*
 * Keeps the meshes queued for the current frame and offers them to each camera's draw list. `Add`
 * and `Submit` both reach the queue through a function that empties it once the frame count has
 * changed. `Submit` leaves the queue as it is, so several cameras can draw the same meshes.
 */
#include "engine/render/ImmediateMeshes.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct Submission {
    Shared<Mesh> mesh;
    Shared<Material> material;
    MeshPlacement placement;
};

std::vector<Submission> submissions;
std::int64_t frameOfSubmissions = 0;

std::vector<Submission>& OfThisFrame()
{
    // With meshes from frame 7 in the queue, the first call in frame 8 gets 7 back and clears; the
    // next gets 8 and keeps them.
    if (std::exchange(frameOfSubmissions, Time::FrameCount()) != Time::FrameCount())
        submissions.clear();
    return submissions;
}

} // namespace

void ImmediateMeshes::Add(Shared<Mesh> mesh, Shared<Material> material, const MeshPlacement& placement)
{
    OfThisFrame().push_back({std::move(mesh), std::move(material), placement});
}

void ImmediateMeshes::Submit(DrawList& list, const Camera& camera)
{
    for (const auto& [mesh, material, placement] : OfThisFrame()) {
        if ((placement.camera && placement.camera != &camera) || !camera.cullingMask.Contains(placement.layer))
            continue;
        // A missing mesh or a wrong sub-mesh number is passed on here and dropped by
        // `DrawList::Add`.
        list.Add({.mesh = mesh.Get(),
                  .subMesh = placement.subMesh,
                  .material = material.Get(),
                  .matrix = placement.matrix,
                  .shadowCasting = placement.shadowCasting,
                  .receivesShadows = placement.receivesShadows,
                  .layer = placement.layer});
    }
}

void ImmediateMeshes::Clear()
{
    submissions.clear();
}

} // namespace engine

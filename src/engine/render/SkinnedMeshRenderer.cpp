/*
 * Skins a mesh on the processor by blending bone matrices for each vertex, then hands the result
 * to the draw list. Prepare checks the mesh and caches what depends on it alone, TakePose compares
 * the current bone matrices with the last ones, and Posed skins again when one of them differs. An
 * empty `_pose` is the sign between these steps that the posed copy has to be made anew. Skinned
 * vertices come out in world space, so they are drawn with an identity matrix.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

#include <algorithm>

namespace engine {
namespace {

// Gives the mesh's own fault first, then looks at the bone indices; empty text means no fault.
// Indices with no weight are checked too. BoundsByBone, Blend and Skin index by bone without a
// check and depend on this.
std::string FindSkinFault(const MeshData& mesh)
{
    if (std::string fault = mesh.FindFault(); !fault.empty())
        return fault;
    for (const BoneWeight& vertex : mesh.boneWeights) {
        if (std::ranges::max(vertex.bones) >= mesh.bindPoses.size())
            return "a vertex follows a bone that has no bind pose";
    }
    return {};
}

// A bone that moves no vertex keeps an empty entry, which GetBounds skips. Slots without weight
// are passed over, or they would stretch the box of a bone that has no pull on the vertex.
std::vector<std::optional<Bounds>> BoundsByBone(const MeshData& mesh)
{
    std::vector<std::optional<Bounds>> boxes(mesh.bindPoses.size());
    for (std::size_t vertex = 0; vertex < mesh.boneWeights.size(); ++vertex) {
        const auto& [bones, weights] = mesh.boneWeights[vertex];
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (weights[i] <= 0)
                continue;
            if (std::optional<Bounds>& box = boxes[bones[i]])
                box->Encapsulate(mesh.positions[vertex]);
            else
                box = Bounds{mesh.positions[vertex]};
        }
    }
    return boxes;
}

// The weights are taken as they are: 0.75 and 0.25 give a full matrix, but weights that add up to
// 0.5 would give one that shrinks the vertex towards the world's origin.
Matrix4 Blend(const BoneWeight& vertex, const std::vector<Matrix4>& pose)
{
    Matrix4 sum(0);
    for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
        if (vertex.weights[i] > 0)
            sum += pose[vertex.bones[i]] * vertex.weights[i];
    }
    return sum;
}

/// Spelt out, because it runs for every vertex of every frame, also in builds that inline nothing.
void Apply(const Matrix4& matrix, const Vector3& from, float w, Vector3& to)
{
    // The matrix lies in memory column by column, so elements 12 to 14 are the translation. A `w`
    // of 1 moves a point by it, and 0 leaves it out for a direction.
    const auto* m = reinterpret_cast<const float*>(&matrix);
    to.x = m[0] * from.x + m[4] * from.y + m[8] * from.z + m[12] * w;
    to.y = m[1] * from.x + m[5] * from.y + m[9] * from.z + m[13] * w;
    to.z = m[2] * from.x + m[6] * from.y + m[10] * from.z + m[14] * w;
}

void Skin(const MeshData& rest, const std::vector<Matrix4>& pose, MeshData& posed)
{
    const bool hasNormals = !rest.normals.empty();
    Matrix4 blended;
    for (std::size_t i = 0, count = rest.positions.size(); i < count; ++i) {
        const BoneWeight& vertex = rest.boneWeights[i];
        // A first weight of 1 means one bone moves the vertex alone, so its matrix is used by
        // reference and the blend is saved.
        const bool isRigid = vertex.weights[0] >= 1;
        const Matrix4& matrix = isRigid ? pose[vertex.bones[0]] : blended = Blend(vertex, pose);
        Apply(matrix, rest.positions[i], 1, posed.positions[i]);
        if (hasNormals)
            Apply(matrix, rest.normals[i], 0, posed.normals[i]);
    }
}

} // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type)
{
    type.Extends<Renderer>().Field("mesh", &SkinnedMeshRenderer::_mesh).Field("bones", &SkinnedMeshRenderer::_bones);
}

// The results hold for one mesh at one version, so both a swapped mesh and an edited one are
// noticed here. A failed check is remembered as well, until the mesh changes.
bool SkinnedMeshRenderer::Prepare() const
{
    if (!_mesh)
        return false;
    if (_preparedMesh.Get() == _mesh.Get() && _preparedVersion == _mesh->Version())
        return _canSkin;

    _preparedMesh = _mesh;
    _preparedVersion = _mesh->Version();
    // Makes Posed copy the new mesh and TakePose report a change, even if no bone has moved.
    _pose.clear();

    const MeshData& rest = _mesh->Data();
    const std::string fault = FindSkinFault(rest);
    if (!fault.empty())
        Log::ErrorOnce("The mesh {} cannot be drawn: {}", _mesh->Whereabouts(), fault);
    _canSkin = fault.empty() && !rest.boneWeights.empty();
    if (_canSkin)
        _boneBounds = BoundsByBone(rest);
    return _canSkin;
}

// The bind pose takes a vertex from the mesh's space to the bone's, and the bone's matrix takes it
// on to the world. `bone` must be below the number of bind poses; callers keep to the size of
// `_boneBounds`, which is the same.
Matrix4 SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const
{
    if (bone >= _bones.size() || !_bones[bone])
        return GetTransform().LocalToWorld();
    return _bones[bone]->LocalToWorld() * _mesh->Data().bindPoses[bone];
}

// Stores every matrix even after a difference is found, so that the next comparison is with a
// complete pose.
bool SkinnedMeshRenderer::TakePose()
{
    bool changed = _pose.empty();
    _pose.resize(_boneBounds.size());
    for (std::size_t bone = 0; bone < _pose.size(); ++bone) {
        const Matrix4 matrix = SkinMatrix(bone);
        changed = changed || matrix != _pose[bone];
        _pose[bone] = matrix;
    }
    return changed;
}

// Prepare has to come first, because it may clear `_pose`. The fresh copy brings along whatever
// Skin does not write, as that replaces just positions and normals.
const Mesh& SkinnedMeshRenderer::Posed()
{
    if (!Prepare())
        return *_mesh;
    if (_pose.empty())
        _posed = MakeShared<Mesh>(_mesh->Data());
    if (TakePose()) {
        Skin(_mesh->Data(), _pose, _posed->Edit());
        _posed->SetBounds(GetBounds());
    }
    return *_posed;
}

// Joins the boxes of the bones, each moved by its matrix, so the bounds are known without skinning
// a vertex. A mesh that cannot be skinned has its own box moved by the object instead.
Bounds SkinnedMeshRenderer::GetBounds() const
{
    if (!Prepare())
        return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());

    std::optional<Bounds> whole;
    for (std::size_t bone = 0; bone < _boneBounds.size(); ++bone) {
        const std::optional<Bounds>& local = _boneBounds[bone];
        if (!local)
            continue;
        const Bounds part = local->Transformed(SkinMatrix(bone));
        if (whole)
            whole->Encapsulate(part);
        else
            whole = part;
    }
    return whole.value_or(Bounds{GetTransform().Position()});
}

// Posed vertices are in the world already, and the object's matrix would move them twice. A mesh
// returned unposed still needs it.
void SkinnedMeshRenderer::Submit(DrawList& list, const Camera&)
{
    if (_mesh)
        SubmitMesh(list, Posed(), Prepare() ? Matrix4(1) : GetTransform().LocalToWorld());
}

} // namespace engine

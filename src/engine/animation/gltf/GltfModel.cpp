/*
 * Builds a Model from a glTF asset: materials, meshes, the tree of scene objects, renderers and
 * clips. ModelBuilder keeps its lists by glTF index, so an index from the file finds both the
 * source item and what was made from it. The order in Build matters: renderers need the meshes,
 * the materials and every node that may serve as a joint, and clips need the node paths. A broken
 * reference throws a ContentError, and no model is returned.
 */
#include "engine/animation/ContentPlace.h"
#include "engine/animation/Model.h"
#include "engine/animation/gltf/GltfParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {

/// Walks of the scene's tree recurse.
constexpr int MaxNodeDepth = 128;

Vector4 VectorOr(const std::vector<double>& numbers, std::size_t count, Vector4 otherwise)
{
    // An empty list means that the file left the part out, so the default stands. Any other count
    // than the expected one is an error.
    if (!numbers.empty() && numbers.size() != count)
        throw ContentError(fmt::format("expected {} numbers in a node's placement", count));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        otherwise[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return otherwise;
}

void PlaceByMatrix(Transform& transform, const Matrix4& matrix)
{
    const glm::mat3 axes(matrix);
    // The column lengths give the scale. A mirrored matrix has a negative determinant, which no
    // rotation can express, so the sign goes to x: diagonal (-2, 3, 1) has determinant -6 and
    // gives scale (-2, 3, 1). The rotation comes from the z and y columns, which that sign does
    // not touch. Shear is lost.
    const Vector3 scale(Magnitude(axes[0]) * Sign(glm::determinant(axes)), Magnitude(axes[1]), Magnitude(axes[2]));
    transform.SetLocalPlacement(Vector3(matrix[3]), LookRotation(axes[2], axes[1]), scale);
}

void Place(Transform& transform, const tinygltf::Node& node)
{
    if (node.matrix.size() == 16)
        return PlaceByMatrix(transform, MirroredMatrix(Matrix4(glm::make_mat4(node.matrix.data()))));

    const Vector4 rotation = MirroredRotation(VectorOr(node.rotation, 4, {0, 0, 0, 1}));
    // glTF stores a rotation as x, y, z, w, but the Quaternion constructor takes w first. Scale
    // needs no mirroring.
    transform.SetLocalPlacement(Vector3(MirroredVector(VectorOr(node.translation, 3, Vector4(0)))),
                                Normalized(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z)),
                                Vector3(VectorOr(node.scale, 3, Vector4(1))));
}

class ModelBuilder {
public:
    explicit ModelBuilder(const AssetFile& source)
        : _file(source.bytes),
          _model(MakeShared<Model>(source.path.substr(source.path.rfind('/') + 1))),
          _objects(_file->nodes.size()),
          _paths(_file->nodes.size())
    {}

    Shared<Model> Build()
    {
        // Materials and meshes are added in file order without gaps, since nodes and primitives
        // refer to them by position.
        for (const tinygltf::Material& material : _file->materials)
            _materials.push_back(ReadMaterial(material));
        for (const tinygltf::Mesh& mesh : _file->meshes)
            ReadingAt("mesh '" + mesh.name + "'", [&] { AddMesh(mesh); });

        // Without a default scene the index is -1, and the first scene is used.
        for (const int node : ItemAt(_file->scenes, std::max(_file->defaultScene, 0), "scene").nodes)
            AddNode(node, _model->Root(), "", 0);
        // A separate pass after the whole tree exists, because a skin may name joints that come
        // later than its own node. Nodes outside the scene have no object and are passed over.
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            if (_objects[i] && _file->nodes[i].mesh >= 0)
                AddRenderer(*_objects[i], _file->nodes[i]);
        }

        for (const tinygltf::Animation& clip : _file->animations)
            _model->clips.push_back(
                ReadingAt("clip '" + clip.name + "'", [&] { return ReadClip(_file, clip, _paths); }));
        return _model;
    }

private:
    void AddMesh(const tinygltf::Mesh& source)
    {
        _model->meshes.push_back(MakeShared<Mesh>(ReadMesh(_file, source)));
        _model->meshes.back()->SetName(source.name);
    }

    void AddNode(int index, SceneObject& parent, const std::string& parentPath, int depth)
    {
        const tinygltf::Node& node = ItemAt(_file->nodes, index, "node");
        Ref<SceneObject>& object = ItemAt(_objects, index, "node");
        // An object already set means a second parent or a cycle, which would otherwise recurse
        // without end. Scene roots have depth 0, so depth 128 is still allowed and 129 throws.
        if (object || depth > MaxNodeDepth)
            throw ContentError(fmt::format("node {} is used twice or lies too deep", index));

        object = Scene::Create(node.name.empty() ? fmt::format("Node{}", index) : node.name, &parent);
        Place(object->GetTransform(), node);
        // Uses the object's name, so unnamed nodes get a usable path too, such as "Hips/Node5".
        // The reference stays valid through the recursion because the list never changes size.
        const std::string& path = ItemAt(_paths, index, "node") = parentPath + object->Name();
        for (const int child : node.children)
            AddNode(child, *object, path + "/", depth + 1);
    }

    void AddRenderer(SceneObject& object, const tinygltf::Node& node)
    {
        const Shared<Mesh>& mesh = ItemAt(_model->meshes, node.mesh, "mesh");
        const std::vector<Shared<Material>> materials = MaterialsOf(ItemAt(_file->meshes, node.mesh, "mesh"));
        if (node.skin < 0) {
            const Ref<MeshRenderer> renderer = object.AddComponent<MeshRenderer>();
            renderer->SetSharedMesh(mesh);
            renderer->SetSharedMaterials(materials);
            return;
        }

        const tinygltf::Skin& skin = ItemAt(_file->skins, node.skin, "skin");
        const Ref<SkinnedMeshRenderer> renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(Skinned(mesh, skin));
        renderer->SetSharedMaterials(materials);
        renderer->SetBones(BonesOf(skin));
    }

    std::vector<Shared<Material>> MaterialsOf(const tinygltf::Mesh& mesh) const
    {
        std::vector<Shared<Material>> materials;
        materials.reserve(mesh.primitives.size());
        // One entry per primitive, in the order of the sub-meshes. A primitive without a material
        // gets one made from an empty description.
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            materials.push_back(primitive.material < 0 ? ReadMaterial({})
                                                       : ItemAt(_materials, primitive.material, "material"));
        return materials;
    }

    /// Bind poses belong to the mesh, so one that has a skin already is copied.
    Shared<Mesh> Skinned(Shared<Mesh> mesh, const tinygltf::Skin& skin) const
    {
        // The first skin is written into the model's own mesh. Each later use gets a copy, even
        // with the same skin, so earlier renderers keep their bind poses.
        if (!mesh->Data().bindPoses.empty())
            mesh = MakeShared<Mesh>(mesh->Data());

        // Without matrices in the file, each joint's bind pose is the identity.
        std::vector<Matrix4> bindPoses(skin.joints.size(), Matrix4(1));
        if (skin.inverseBindMatrices >= 0)
            bindPoses = _file.ReadMatrices(skin.inverseBindMatrices);
        if (bindPoses.size() != skin.joints.size())
            throw ContentError("a skin has not one matrix for each joint");
        // Checking the highest bone of each vertex covers all its slots. With 3 joints, bones (2,
        // 0, 0, 0) pass and a 3 throws.
        for (const BoneWeight& weight : mesh->Data().boneWeights)
            ItemAt(skin.joints, std::ranges::max(weight.bones), "joint");

        // The vertices and nodes are already mirrored, so the bind poses must be as well, or
        // skinned vertices would be moved out of place.
        std::ranges::transform(bindPoses, bindPoses.begin(), MirroredMatrix);
        mesh->Edit().bindPoses = std::move(bindPoses);
        return mesh;
    }

    std::vector<Ref<Transform>> BonesOf(const tinygltf::Skin& skin) const
    {
        std::vector<Ref<Transform>> bones;
        // The order must stay that of the skin's joints, since bone weights and bind poses both
        // count by it.
        for (const int joint : skin.joints) {
            const Ref<SceneObject>& object = ItemAt(_objects, joint, "node");
            if (!object)
                throw ContentError(fmt::format("joint {} is not in the scene", joint));
            bones.emplace_back(object->GetTransform());
        }
        return bones;
    }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // node lists take their size from the parsed file.
    GltfFile _file;
    Shared<Model> _model;
    std::vector<Shared<Material>> _materials;
    /// Both by node.
    std::vector<Ref<SceneObject>> _objects;
    std::vector<std::string> _paths;
};

} // namespace

Shared<Model> LoadModel(const AssetFile& file)
{
    return ModelBuilder(file).Build();
}

} // namespace engine

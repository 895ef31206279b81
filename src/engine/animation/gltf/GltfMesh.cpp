/*
 * Converts glTF meshes and materials to the engine's own. ReadMesh runs one PrimitiveReader per
 * primitive, and all of them append to the same MeshData: shared vertex lists, but a sub-mesh
 * each. A reader notes where its vertices begin, and positions go in first because the other
 * attributes and the indices are measured against them. ReadMaterial prefers an existing asset of
 * the same name and otherwise colours a plain one.
 */
#include "engine/animation/gltf/GltfParts.h"
#include "engine/assets/Assets.h"

#include <cmath>
#include <numeric>

namespace engine {

namespace {

constexpr std::string_view PlainMaterial = "Materials/Flat";

/// glTF stores linear light; we shade the values that the screen shows.
float LinearToDisplay(float linear)
{
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

Color DisplayColor(const Vector4& linear)
{
    // Alpha is coverage, not light, so it is not converted.
    return {LinearToDisplay(linear.r), LinearToDisplay(linear.g), LinearToDisplay(linear.b), linear.a};
}

BoneWeight ToBoneWeight(const Vector4& joints, const Vector4& weights)
{
    BoneWeight result;
    // Weights are scaled to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If the total
    // is not above 0 the loop does not run, and the default BoneWeight is returned.
    const float total = weights.x + weights.y + weights.z + weights.w;
    for (std::size_t i = 0; i < result.bones.size() && total > 0; ++i) {
        const int at = static_cast<int>(i);
        result.weights[i] = weights[at] / total;
        // A slot without weight gets bone 0, whatever joint the file names, so that a leftover
        // index cannot fail the joint check made when the mesh is skinned.
        result.bones[i] = static_cast<std::uint16_t>(weights[at] != 0 ? Clamp(ToInt(joints[at]), 0, UINT16_MAX) : 0);
    }
    return result;
}

class PrimitiveReader {
public:
    // The start is taken at construction, so create each reader only after the previous one has
    // appended its positions.
    PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive, MeshData& mesh)
        : _file(file), _primitive(primitive), _mesh(mesh), _first(mesh.positions.size())
    {}

    void Append()
    {
        if (_primitive.mode != TINYGLTF_MODE_TRIANGLES || !_primitive.attributes.contains("POSITION"))
            throw ContentError("a primitive must be triangles with positions");
        for (const Vector4& position : _file.ReadVectors(_primitive.attributes.at("POSITION")))
            _mesh.positions.emplace_back(MirroredVector(position));

        AppendAttribute("NORMAL", _mesh.normals, Axis::Up, [](const Vector4& v) { return Vector3(MirroredVector(v)); });
        AppendAttribute("COLOR_0", _mesh.colors, Color::White, DisplayColor);
        // glTF measures v from the top of the picture, so it is turned over.
        AppendAttribute("TEXCOORD_0", _mesh.uvs, Vector2(0), [](const Vector4& v) { return Vector2(v.x, 1 - v.y); });
        AppendBoneWeights();
        AppendTriangles();
    }

private:
    std::size_t VertexCount() const { return _mesh.positions.size() - _first; }

    /// Empty when the primitive has none.
    std::vector<Vector4> Attribute(const std::string& name) const
    {
        const auto accessor = _primitive.attributes.find(name);
        if (accessor == _primitive.attributes.end())
            return {};
        std::vector<Vector4> values = _file.ReadVectors(accessor->second);
        if (values.size() != VertexCount())
            throw ContentError(fmt::format("{} has not one value for each vertex", name));
        return values;
    }

    /// Where only some primitives have the attribute, the others get `filler`.
    template<class T, class Convert>
    void AppendAttribute(const std::string& name, std::vector<T>& list, const T& filler, Convert convert)
    {
        const std::vector<Vector4> values = Attribute(name);
        // The list stays empty until some primitive has the attribute, so a mesh without it
        // carries no data for it.
        if (values.empty() && list.empty())
            return;
        // This also fills the vertices of earlier primitives. If the first has 4 vertices without
        // colours and the second 3 with them, the list grows to 7: 0 to 3 are white, 4 to 6 are
        // converted.
        list.resize(_mesh.positions.size(), filler);
        for (std::size_t i = 0; i < values.size(); ++i)
            list[_first + i] = convert(values[i]);
    }

    void AppendBoneWeights()
    {
        const std::vector<Vector4> joints = Attribute("JOINTS_0");
        std::size_t vertex = 0;
        // The conversion runs once per vertex in order, which keeps the counter in step with the
        // weights. Both lists have been checked against the vertex count. Without weights it never
        // runs, and the joints go unused.
        AppendAttribute("WEIGHTS_0", _mesh.boneWeights, BoneWeight(), [&](const Vector4& weights) {
            return ToBoneWeight(joints.empty() ? Vector4(0) : joints[vertex++], weights);
        });
    }

    void AppendTriangles()
    {
        std::vector<std::uint32_t> indices(VertexCount());
        if (_primitive.indices >= 0)
            indices = _file.ReadIndices(_primitive.indices);
        else
            std::iota(indices.begin(), indices.end(), 0u);
        if (indices.size() % 3 != 0)
            throw ContentError("a primitive ends in the middle of a triangle");

        for (std::uint32_t& index : indices) {
            // Checked while still relative to this primitive; after the shift, a wrong index could
            // point at another primitive's vertex. With 4 vertices before it, index 2 becomes 6.
            if (index >= VertexCount())
                throw ContentError(fmt::format("there is no vertex {}", index));
            index += static_cast<std::uint32_t>(_first);
        }
        // Front faces run anticlockwise in glTF.
        for (std::size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        // Sub-meshes follow the order of the primitives, as does the material list that the model
        // builder makes.
        _mesh.subMeshes.push_back({std::move(indices)});
    }

    const GltfFile& _file;
    const tinygltf::Primitive& _primitive;
    MeshData& _mesh;
    std::size_t _first;
};

} // namespace

MeshData ReadMesh(const GltfFile& file, const tinygltf::Mesh& mesh)
{
    MeshData data;
    for (const tinygltf::Primitive& primitive : mesh.primitives)
        PrimitiveReader(file, primitive, data).Append();
    // Computed only if no primitive has normals. Otherwise those without them already hold the
    // filler.
    if (data.normals.empty())
        data.RecalculateNormals();
    return data;
}

Shared<Material> ReadMaterial(const tinygltf::Material& material)
{
    if (Shared<Material> named = material.name.empty() ? nullptr : Assets::Load<Material>(material.name))
        return named;

    const Shared<Material> plain = Assets::Load<Material>(PlainMaterial);
    // The colour is set on a copy, so the loaded plain material keeps its own.
    Shared<Material> own = plain ? plain->Copy() : MakeShared<Material>();
    // Keeps what follows the last slash: "Props/Crate" becomes "Crate". Without a slash, npos + 1
    // wraps to 0 and the whole name stays.
    own->SetName(material.name.substr(material.name.rfind('/') + 1));
    if (const std::vector<double>& color = material.pbrMetallicRoughness.baseColorFactor; color.size() == 4)
        own->SetMainColor(DisplayColor(Vector4(color[0], color[1], color[2], color[3])));
    return own;
}

} // namespace engine

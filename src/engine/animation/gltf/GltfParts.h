#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/gltf/GltfFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace engine {

/// One sub-mesh for each primitive, and no bind poses yet.
MeshData ReadMesh(const GltfFile& file, const tinygltf::Mesh& mesh);

/// The material whose resource path is this one's name, or else a plain one in its base colour.
Shared<Material> ReadMaterial(const tinygltf::Material& material);

/// `nodePaths` says where each node lies below the model's root; it is empty for a node outside the scene.
Shared<AnimationClip> ReadClip(const GltfFile& file, const tinygltf::Animation& animation,
                               const std::vector<std::string>& nodePaths);

} // namespace engine

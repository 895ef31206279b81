#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetFile.h"
#include "engine/scene/Template.h"

#include <string_view>
#include <vector>

namespace engine {

class Mesh;

/// The template that a glTF file makes, with the meshes and clips that all of its copies share.
class Model : public Template {
public:
    using Template::Template;

    /// With no name these give the first. Null when there is none.
    Shared<AnimationClip> FindClip(std::string_view name) const;
    Shared<Mesh> FindMesh(std::string_view name) const;

    std::vector<Shared<Mesh>> meshes;
    std::vector<Shared<AnimationClip>> clips;
};

/// Reads a binary glTF file. Throws for a damaged one.
Shared<Model> LoadModel(const AssetFile& file);

} // namespace engine

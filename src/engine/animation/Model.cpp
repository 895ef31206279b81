/*
 * Looks up a model's clips and meshes by name in list order, so the first of several with the same
 * name wins.
 */
#include "engine/animation/Model.h"

#include "engine/render/Mesh.h"

namespace engine {

namespace {

template<class T>
Shared<T> FindPart(const std::vector<Shared<T>>& parts, std::string_view name)
{
    for (const Shared<T>& part : parts) {
        // An empty name matches any part.
        if (name.empty() || part->Name() == name)
            return part;
    }
    return nullptr;
}

} // namespace

Shared<AnimationClip> Model::FindClip(std::string_view name) const
{
    return FindPart(clips, name);
}

Shared<Mesh> Model::FindMesh(std::string_view name) const
{
    return FindPart(meshes, name);
}

} // namespace engine

#include "foundation/text/GameUtils.h"

#include "engine/scene/Scene.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

std::string GameUtils::ParseValue(const Ref<EntityComponent>&, std::string_view text)
{
    NotBuiltYet("GameUtils::ParseValue");
    return std::string(text);
}

Ref<SceneObject> GameUtils::FindHierarchicalSceneObject(std::string_view name)
{
    for (const Ref<SceneObject>& root : engine::Scene::Roots()) {
        if (root->Name() == name)
            return root;
    }
    const Ref<SceneObject> active = engine::Scene::Find(name);
    return active ? active : InternalFindSceneObject(name);
}

Ref<SceneObject> GameUtils::InternalFindSceneObject(std::string_view name)
{
    for (const Ref<SceneObject>& root : engine::Scene::Roots()) {
        if (const Ref<SceneObject> found = root->Find(name))
            return found;
    }
    return nullptr;
}

} // namespace Zelk

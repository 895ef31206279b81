/*
 * Resolves the "objectName" key of a node into scene objects when the node asks for them. The
 * single form can report a miss through RequireObject, while the multiple form leaves the list as
 * it was.
 */
#include "scenario/runtime/FindObjectNode.h"

#include "engine/scene/Scene.h"
#include "foundation/text/GameUtils.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

void AddPlayerAndTeamMates(std::vector<Ref<SceneObject>>& list)
{
    for (const Ref<CharacterComponent>& character : engine::Scene::FindAll<CharacterComponent>()) {
        if (character->IsPlayer() || character->IsTeamMate())
            list.emplace_back(&character->GetSceneObject());
    }
}

} // namespace

void FindObjectNode::DescribeKeys(NodeKeys& keys)
{
    keys.WhenPresent("objectName", objectName);
}

Ref<SceneObject> FindObjectNode::GetObjectByName(const std::string& name) const
{
    // Tested before expansion, so only a name written empty means the owner; a keyword that
    // expands to nothing goes on to the scene search.
    if (name.empty())
        return sceneObject;
    return GameUtils::FindHierarchicalSceneObject(name.starts_with('$') ? Expand(name) : name);
}

Ref<SceneObject> FindObjectNode::RequireObject(const std::string& name) const
{
    const Ref<SceneObject> object = GetObjectByName(name);
    if (!object)
        Fail(name.empty() ? "its owner is gone" : "there is no object \"" + name + "\"");
    return object;
}

void FindMultipleObjectsNode::DescribeKeys(NodeKeys& keys)
{
    keys.WhenPresent("objectName", keyName);
}

void FindMultipleObjectsNode::GetObjects(std::vector<Ref<SceneObject>>& list) const
{
    const bool isVariable = keyName.starts_with('$');
    const std::string name = isVariable ? Expand(keyName) : keyName;
    // The team is recognised by its expanded name, but only if the key began with "$"; the same
    // text written plainly is searched for as an object.
    if (isVariable && GameUtils::IsTeam(name)) {
        AddPlayerAndTeamMates(list);
        return;
    }
    if (const Ref<SceneObject> object = keyName.empty() ? sceneObject : GameUtils::FindHierarchicalSceneObject(name))
        list.push_back(object);
}

} // namespace Zelk

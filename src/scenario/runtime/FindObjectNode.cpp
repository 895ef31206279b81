#include "scenario/runtime/FindObjectNode.h"

#include "foundation/NotBuiltYet.h"
#include "foundation/text/GameUtils.h"

namespace Zelk {

namespace {

std::vector<Ref<SceneObject>> PlayerAndTeamMates()
{
    NotBuiltYet("FindMultipleObjectsNode::GetObjects");
    return {};
}

} // namespace

void FindObjectNode::DescribeKeys(NodeKeys& keys)
{
    keys.WhenPresent("objectName", objectName);
}

Ref<SceneObject> FindObjectNode::GetObjectByName(const std::string& name) const
{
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

std::vector<Ref<SceneObject>> FindMultipleObjectsNode::GetObjects() const
{
    const bool isVariable = keyName.starts_with('$');
    const std::string name = isVariable ? Expand(keyName) : keyName;
    if (isVariable && GameUtils::IsTeam(name))
        return PlayerAndTeamMates();

    const Ref<SceneObject> object = keyName.empty() ? sceneObject : GameUtils::FindHierarchicalSceneObject(name);
    return object ? std::vector{object} : std::vector<Ref<SceneObject>>();
}

} // namespace Zelk

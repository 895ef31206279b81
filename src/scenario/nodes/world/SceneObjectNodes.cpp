#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/GameUtils.h"
#include "scenario/nodes/world/WorldNodes.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

namespace {

/// Takes an object out of the level at once; its scripts stop first. A name that finds nothing removes nothing.
class ObjectRemoveNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("objName", objName);
    }

    void Start() override
    {
        const Ref<SceneObject> target = GameUtils::FindHierarchicalSceneObject(objName);
        if (!target)
            return;
        if (const Ref<BehaviorComponent> behavior = target->GetComponent<BehaviorComponent>())
            behavior->Deactivate();
        engine::DestroyImmediate(Ref<engine::Object>(target));
    }

    std::string objName;
};

} // namespace

void RegisterSceneObjectNodes()
{
    ClassCreator::Register<ObjectRemoveNode>();
}

} // namespace Zelk

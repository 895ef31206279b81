#include "combat/input/InputManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/resources/ResourceManager.h"
#include "scenario/nodes/presentation/PresentationNodes.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

namespace {

/// Hints that name controls have a twin for gamepads, under the same name with this suffix.
constexpr std::string_view GamepadHintSuffix = "_Console";

/// Shows a hint panel, which holds play until the player closes it. The node goes on at once.
class ShowTutorialHintNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("template", hintTemplate);
    }

    void Start() override
    {
        std::string path = hintTemplate;
        if (InputManager::inputType != InputType::KeyMouse)
            path += GamepadHintSuffix;
        const Shared<engine::Template> hint =
            ResourceManager::Load<engine::Template>(path, ResourceManager::EXT_TEMPLATE);
        engine::Instantiate(*Require(hint, "hint template " + path));
    }

    std::string hintTemplate;
};

} // namespace

void RegisterPresentationNodes()
{
    ClassCreator::Register<ShowTutorialHintNode>();
}

} // namespace Zelk

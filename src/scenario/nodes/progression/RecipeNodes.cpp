/*
 * Teaches the player a crafting recipe or asks whether it is known. Both nodes turn the script's
 * short name into a loaded CraftProto through RequireRecipe and hand that to the world.
 */
#include "scenario/nodes/progression/RecipeNodes.h"

#include "foundation/entities/ClassCreator.h"
#include "foundation/resources/RefUtils.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "rules/crafting/CraftProto.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

namespace {

/// A node that names one recipe of `Entities/Craft`.
class RecipeKeyNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("recipe", recipe);
    }

protected:
    Shared<CraftProto> RequireRecipe() const
    {
        // The script gives the name relative to the recipe folder and without an extension; the
        // extension is passed to Load separately.
        const std::string path = std::string(CraftProto::Folder) + "/" + recipe;
        Shared<CraftProto> found = ResourceManager::Load<CraftProto>(path, RefUtils::GetExt<CraftProto>());
        // A misspelt name fails the node, so PlayerHasRecipeNode does not mistake it for a recipe
        // the player lacks.
        if (!found)
            Fail("there is no recipe \"" + path + "\"");
        return found;
    }

    std::string recipe;
};

class PlayerAddRecipeNode final : public RecipeKeyNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        RecipeKeyNode::DescribeKeys(keys);
        keys.WhenPresent("showMsg", showMsg);
    }

private:
    // The recipe is loaded before AddRecipe is entered, so a failed lookup teaches nothing.
    void Start() override { Game::World()->AddRecipe(RequireRecipe(), showMsg); }

    bool showMsg = true;
};

class PlayerHasRecipeNode final : public YesNoNode<RecipeKeyNode> {
    bool Test() override { return Game::World()->HasRecipe(*RequireRecipe()); }
};

} // namespace

void RegisterRecipeNodes()
{
    ClassCreator::Register<PlayerAddRecipeNode, PlayerHasRecipeNode>();
}

} // namespace Zelk

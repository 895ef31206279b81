/*
 * Keeps the known recipes as notes in the notebook, one note for each recipe. AddRecipe first
 * gathers the unknown dependencies depth first and writes the notes only afterwards, so HasRecipe
 * gives steady answers while the gathering runs. The list keeps a recipe that several others need
 * from being collected twice, and the path catches a dependency that leads back to the starting
 * recipe, which is not in the list at that time.
 */
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "rules/character/Character.h"
#include "rules/crafting/CraftProto.h"
#include "rules/items/ItemProtos.h"
#include "rules/results/CharacterResults.h"
#include "rules/world/RulesWorld.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view RecipeNotePrefix = "__CRAFT_";

std::string RecipeNote(const CraftProto& recipe)
{
    return std::string(RecipeNotePrefix) + recipe.Name();
}

bool Listed(const std::vector<Shared<CraftProto>>& list, const CraftProto& recipe)
{
    // Compares addresses, so equal names alone do not make two prototypes the same recipe.
    return std::any_of(list.begin(), list.end(),
                       [&recipe](const Shared<CraftProto>& listed) { return listed.Get() == &recipe; });
}

} // namespace

bool Game::HasRecipe(const CraftProto& recipe) const
{
    return _notebook->HasNote(RecipeNote(recipe));
}

void Game::CollectCraftDependencies(const CraftProto& recipe, std::vector<Shared<CraftProto>>& list) const
{
    std::vector<const CraftProto*> path{&recipe};
    CollectCraftDependencies(recipe, list, path);
}

void Game::CollectCraftDependencies(const CraftProto& recipe, std::vector<Shared<CraftProto>>& list,
                                    std::vector<const CraftProto*>& path) const
{
    for (const CraftProtoRef& reference : recipe.dependencies) {
        const Shared<CraftProto> dependency = reference.Get();
        if (!dependency || HasRecipe(*dependency) || Listed(list, *dependency))
            continue;
        // Recipes that depend on each other in a ring would be collected without end.
        if (std::find(path.begin(), path.end(), dependency.Get()) != path.end()) {
            Log::WarningOnce("Recipe {} depends on itself through {}", dependency->Name(), recipe.Name());
            continue;
        }
        // Listed before the descent, so a recipe stands ahead of what it needs: if A needs B and B
        // needs C, collecting for A gives B, C.
        list.push_back(dependency);
        path.push_back(dependency.Get());
        CollectCraftDependencies(*dependency, list, path);
        path.pop_back();
    }
}

void Game::AddRecipe(const Shared<CraftProto>& recipe, bool showMsg)
{
    // For a known recipe the dependencies are not looked at again and the statistic stays as it
    // is.
    if (!recipe || HasRecipe(*recipe))
        return;
    std::vector<Shared<CraftProto>> learned;
    CollectCraftDependencies(*recipe, learned);
    if (!Listed(learned, *recipe))
        learned.push_back(recipe);
    for (const Shared<CraftProto>& each : learned) {
        _notebook->AddNote(RecipeNote(*each));
        const Shared<ItemProto> result = each->result.Get();
        if (showMsg)
            Msg(true, "craft.addrecipe", result ? result->Caption() : "");
    }
    if (_hud && _hud->Inventory())
        _hud->Inventory()->InvalidateRecipes();
    // Counts one per call, even when three dependencies were learned along with the recipe.
    if (const Shared<Character> player = PlayersRecord())
        player->results().AddData(CharacterResults::Data::Recipes, 1);
}

} // namespace Zelk

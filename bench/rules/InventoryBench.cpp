/*
 * Checks that filling and weighing an inventory grows about in line with its number of stacks. The
 * prototypes are made before the timing, so the measured work is creating the items, adding them
 * in two rounds and weighing the result.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

using namespace Zelk;
using namespace bench;

namespace {

constexpr int Stacks = 1000;

/// One prototype a stack, so that nothing merges: every entry is its own stack.
std::vector<Shared<ItemProto>> MakePrototypes(int count)
{
    std::vector<Shared<ItemProto>> prototypes;
    for (int index = 0; index < count; ++index) {
        const Shared<ItemProto> prototype = MakeShared<ItemProto>();
        prototype->SetName("Stack" + std::to_string(index));
        // Weights run from 0 to 499 and repeat, so index 1234 weighs 234.
        prototype->Weight = index % 500;
        prototypes.push_back(prototype);
    }
    return prototypes;
}

/// Fills an inventory with a stack of each prototype, adds one more piece to each stack, and weighs it.
int FillAndWeigh(const std::vector<Shared<ItemProto>>& prototypes)
{
    // A new inventory for each call, so every measured run starts empty and its first round meets
    // no stacks from an earlier run.
    Inventory inventory;
    for (int round = 0; round < 2; ++round) {
        for (const Shared<ItemProto>& prototype : prototypes)
            inventory.Add(prototype->CreateEntity().As<Item>());
    }
    return inventory.TotalWeight();
}

} // namespace

GOALS(Inventory)
{
    engine::test::FreshEngine engine;
    RegisterGameClasses();
    ResetGame();
    engine::Scene::Create("Game")->AddComponent<Game>();

    const std::vector<Shared<ItemProto>> some = MakePrototypes(Stacks);
    const std::vector<Shared<ItemProto>> twice = MakePrototypes(2 * Stacks);
    const double oneThousand = Measure([&] { FillAndWeigh(some); });
    const double twoThousand = Measure([&] { FillAndWeigh(twice); });
    // Twice the stacks cost about 2 times as much if the work is linear and about 4 times if it is
    // quadratic, so 2.5 tells them apart and leaves some room for noise.
    Goal("Adding to and weighing an inventory of 2,000 stacks")
        .Seconds(twoThousand)
        .AtMostTimes(2.5, "1,000 stacks, which a linear cost would double", oneThousand);
    ResetGame();
}

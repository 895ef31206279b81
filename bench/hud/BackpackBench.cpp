#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "scene/character/CharacterComponent.h"
#include "support/AllocationCounter.h"
#include "support/Goal.h"
#include "support/driver/Driver.h"

#include <fmt/format.h>

using namespace Zelk;
using namespace bench;

namespace {

constexpr int StackCount = 500;
constexpr int ScrollSteps = 40;

bool CampReady()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return game && game->LevelName() == "TrainingCamp" && !game->IsLevelLoading() && hud && !hud->HasWaitState();
}

/// The inventory screen's own backpack list: the one whose cells live in the member's inventory.
Ref<BackpackHUD> BackpackOf(const InventoryHUD& screen)
{
    for (const Ref<BackpackHUD>& list : screen.GetSceneObject().GetComponentsInChildren<BackpackHUD>())
        if (list->Location == InventorySlot::LocationType::Backpack)
            return list;
    return nullptr;
}

} // namespace

GOALS(Backpack) // NOLINT(readability-function-size): the backpack's goals, each measured in turn
{
    test::DriverOptions options;
    options.scene = "MainMenu";
    test::Driver driver(options);
    // Stacks of as many kinds never join, so the list has a cell for each.
    for (int n = 0; n < StackCount; ++n)
        driver.Engine().WriteContent(fmt::format("Entities/Item/Crate{}.asset.json", n),
                                     R"({"class": "ItemProto", "m_Localization": "proto.fallback", "Weight": 1})");
    driver.Frames(5);
    // The menu's panel slides in after a second; the new-game screen offers a character that may set out at once.
    driver.Seconds(1.5f);
    driver.Tap("NewGame");
    driver.Frames(2);
    driver.Tap("Start");
    driver.WaitUntil(CampReady, "the training camp with its HUD");
    driver.Frames(60);

    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Ref<InventoryHUD> screen = Game::WorldHUD()->Inventory();
    // As in play, a frame passes between closing and opening, and frees the rows that closing destroyed.
    const auto closeAndWait = [&] {
        screen->Close();
        driver.Frames(1);
    };
    const auto open = [&] { screen->Show(*player); };
    Inventory& pack = player->GetCharacter()->GetInventory();
    const int stacksAsStarted = pack.Count();
    // First on the backpack the member sets out with, as a player looks into it before it fills.
    const double openingAsStarted = Measure(closeAndWait, open);
    closeAndWait();
    std::vector<Shared<Item>> crates;
    for (int n = 0; n < StackCount; ++n) {
        const Shared<Item> item =
            LoadPrototype<EntityProto>("Entities/Item/", fmt::format("Crate{}", n))->CreateEntity().As<Item>();
        item->SetCount(n % 7 + 1);
        pack.Add(item, false);
        crates.push_back(item);
    }

    const double opening = Measure(closeAndWait, open);

    if (!screen->IsShown())
        screen->Show(*player);
    // The camp's people have begun to walk about and to play their idles by then; their frames cost nothing either.
    driver.Seconds(10);
    const Ref<BackpackHUD> list = BackpackOf(*screen);
    const auto scroll = [&] {
        for (int n = 0; n < ScrollSteps; ++n) {
            list->ScrollDown();
            driver.Frames(1);
        }
        for (int n = 0; n < ScrollSteps; ++n) {
            list->ScrollUp();
            driver.Frames(1);
        }
    };
    const engine::test::AllocationCounter firstCounter;
    scroll();
    const std::size_t firstAllocations = firstCounter.Count();
    const engine::test::AllocationCounter counter;
    scroll();
    const std::size_t allocations = counter.Count();
    Goal(fmt::format("Allocations in {} scroll steps and frames of a list of {} stacks", 2 * ScrollSteps, StackCount))
        .Count(static_cast<double>(allocations))
        .Beside("the first time down and up, which fills the rows", static_cast<double>(firstAllocations))
        .AtMost(0);

    Goal(fmt::format("The inventory screen opens on {} stacks", StackCount))
        .Seconds(opening)
        .Beside(stacksAsStarted == 0 ? "on the empty backpack it starts with"
                                     : fmt::format("on the {} stacks it starts with", stacksAsStarted),
                openingAsStarted)
        .AtMost(0.016);
    screen->Close();
    for (const Shared<Item>& crate : crates)
        pack.Remove(crate);
    driver.Finish();
}

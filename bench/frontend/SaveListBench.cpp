#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "frontend/saves/SaveLoadPanel.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"
#include "support/Goal.h"
#include "support/driver/Driver.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>

using namespace Zelk;
using namespace bench;

namespace {

constexpr int SlotCount = 100;
/// Far more than the list should ever take, so that a list that never fills ends the benchmark.
constexpr int FrameLimit = 1000;

bool CampReady()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return game && game->LevelName() == "TrainingCamp" && !game->IsLevelLoading() && hud && !hud->HasWaitState();
}

std::filesystem::path SlotFile(int slot)
{
    std::filesystem::path path = SaveLoad::SaveGameLogic::GetSaveGamePath(slot);
    path += ".as";
    return path;
}

} // namespace

GOALS(SaveList)
{
    test::DriverOptions options;
    options.scene = "MainMenu";
    test::Driver driver(options);
    // The menu's panel slides in after a second; the new-game screen offers a character ready to set out.
    driver.Seconds(1.5f);
    driver.Tap("NewGame");
    driver.Frames(2);
    driver.Tap("Start");
    driver.WaitUntil(CampReady, "the training camp with its HUD");
    driver.Frames(30);
    // A frame drawn once, so that the save takes a screenshot as on a device.
    driver.Shot();
    SaveLoad::SaveGameLogic::SaveGame(*Game::World(), 1, false);
    for (int slot = 2; slot <= SlotCount; ++slot)
        std::filesystem::copy_file(SlotFile(1), SlotFile(slot), std::filesystem::copy_options::overwrite_existing);

    const Ref<SceneObject> screen = Game::WorldHUD()->GetSceneObject().Find("UITop/Menu/SaveLoad");
    const Ref<SaveLoadPanel> panel = screen->GetComponent<SaveLoadPanel>();
    panel->SetLoadMode(true);
    Game::WorldHUD()->ShowMenu();
    driver.Frames(30);
    int frames = 0;
    const auto open = [&] {
        screen->SetActive(true);
        for (frames = 0; panel->IsLoading() && frames < FrameLimit; ++frames)
            driver.Frames(1);
    };
    const auto close = [&] { screen->SetActive(false); };

    const double opening = Measure(close, open);
    const int framesToFill = frames;
    // What a card costs: its summary is read at once, its picture only once the card is in view.
    const Ref<SaveSlotHUD> card = panel->Cards().back();
    const double summary = Measure([&] { card->Setup(); });
    const double picture = Measure([&] { card->LoadImage(); });
    Goal(fmt::format("A list of {} saves opens", SlotCount))
        .Seconds(opening)
        .Beside("every card's summary and picture read at once", SlotCount * (summary + picture))
        .AtMost(0.1);
    Goal("Frames until the last card is filled").Count(framesToFill, "frames").Show();
    Goal("A card's summary").Seconds(summary).Show();
    Goal("A card's picture").Seconds(picture).Show();
    Goal("Cards shown")
        .Count(static_cast<double>(panel->Cards().size()), "cards")
        .Beside("slots saved", SlotCount)
        .AtLeast(SlotCount);
}

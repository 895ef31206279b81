#include "frontend/menu/MainMenuContinueChecker.h"

#include "engine/core/DateTime.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"

#include <optional>

namespace Zelk {

namespace {

/// The single Survive save is the first slot looked at; the cloud's slots below it do not count.
constexpr int FirstSlot = -2;

/// The slot of the newest save; on equal times the lower slot stays.
std::optional<int> NewestSlot()
{
    std::optional<int> newest;
    engine::DateTime newestTime;
    for (int slot = FirstSlot; slot <= MainMenuContinueChecker::LastSlot; ++slot) {
        engine::DateTime written;
        if (!SaveLoad::SaveGameLogic::GetSaveMetaSlotWriteTime(slot, written))
            continue;
        // A damaged save cannot be loaded, so it never stands in the way of an older one that can.
        if (SaveLoad::SaveGameLogic::GetSaveGameMetaInfo(slot).IsEmpty())
            continue;
        if (!newest || newestTime < written) {
            newest = slot;
            newestTime = written;
        }
    }
    return newest;
}

} // namespace

void MainMenuContinueChecker::Describe(engine::Type<MainMenuContinueChecker>& type)
{
    type.Field("button", &MainMenuContinueChecker::button).Operation("OnClicked", &MainMenuContinueChecker::OnClicked);
}

void MainMenuContinueChecker::Start()
{
    if (button)
        button->SetActive(NewestSlot().has_value());
}

void MainMenuContinueChecker::OnClicked(bool isOn)
{
    if (!isOn)
        return;
    const Ref<Game>& game = Game::World();
    const std::optional<int> slot = NewestSlot();
    if (game && slot)
        SaveLoad::LoadGameLogic::LoadGame(*game, *slot);
}

} // namespace Zelk

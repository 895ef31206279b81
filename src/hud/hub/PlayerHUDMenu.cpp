/*
 * Runs the pause menu: opening and closing it, saving, loading, starting anew and leaving for the
 * main menu. ShowMenu pauses the game, and the ways of closing the menu end in OnMenuClosed, which
 * lifts the pause. Saving first asks SaveRefusal, which gives the message to show when it is not
 * allowed.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/MsgBoxHUD.h"
#include "hud/uikit/SlidingPanelHUD.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

namespace {

using Difficulty = Game::GameDifficult;

/// The message that refuses a save just now, or none when the player may save.
std::optional<std::string_view> SaveRefusal(const Game& game)
{
    const Battle& battle = game.battle();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // Tested first, so Survive refuses a save by hand outside battle too.
    if (game.GetGameDifficult() == Difficulty::Survive)
        return "notification.you.cantsave.survive";
    if (!battle.mInBattle)
        return std::nullopt;
    // Relies on the order of the enum: difficulties after Normal forbid saving in battle, the rest
    // allow it on the player's own turn outside the prologue.
    if (game.GetGameDifficult() > Difficulty::Normal)
        return "notification.you.cantsave.inbattle";
    if (game.IsPrologueMode())
        return "notification.you.cantsave.prologue";
    if (!player || !battle.IsOwnTurn(*player))
        return "notification.you.cantsave.notplayerturn";
    return std::nullopt;
}

} // namespace

void PlayerHUD::ShowMenu()
{
    const Ref<Game>& game = Game::World();
    // An open menu is a modal window, so the menu never opens twice and its panel holds one push.
    if (!game || !game->WaitInput(false) || !m_Menu)
        return;
    SetActive(m_Menu, true);
    SetActive(m_MenuButtons, true);
    SetActive(m_MenuSaveSlots, false);
    game->SetPaused(true);
    if (_menuSlidingPanel)
        _menuSlidingPanel->Show();
}

void PlayerHUD::CloseMenu()
{
    if (!m_Menu || !m_Menu->ActiveSelf())
        return;
    // With a sliding panel the game stays paused until the panel has gone, since OnMenuClosed is
    // its callback.
    if (_menuSlidingPanel)
        _menuSlidingPanel->Hide(Action<>(this, &PlayerHUD::OnMenuClosed));
    else
        OnMenuClosed();
}

void PlayerHUD::OnMenuClosed()
{
    SetActive(m_Menu, false);
    SetActive(m_MenuSaveSlots, false);
    if (const Ref<Game>& game = Game::World())
        game->SetPaused(false);
}

void PlayerHUD::BackMenu()
{
    // From the save slots this goes back one level and leaves the game paused; from the buttons it
    // closes the menu without the slide.
    if (m_MenuSaveSlots && m_MenuSaveSlots->ActiveSelf()) {
        m_MenuSaveSlots->SetActive(false);
        return;
    }
    OnMenuClosed();
}

void PlayerHUD::SaveGame(int slotId)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    // Locked input drops the request without a message.
    if (const Ref<PlayerControl> player = game->Player(); player && player->LockInput)
        return;
    if (const std::optional<std::string_view> refusal = SaveRefusal(*game)) {
        game->Msg(true, *refusal);
        return;
    }
    SaveLoad::SaveGameLogic::SaveGame(*game, slotId, true);
    OnMenuClosed();
}

void PlayerHUD::LoadGame(int slotId)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    SaveLoad::LoadGameLogic::LoadGame(*game, slotId);
    OnMenuClosed();
}

void PlayerHUD::NewGame()
{
    if (const Ref<Game>& game = Game::World())
        game->NewGame(false);
}

void PlayerHUD::ToMainMenu()
{
    if (m_MsgBox)
        m_MsgBox->Show(Localization::Localize("exitmenu.desc"), Action<>(this, &PlayerHUD::ExitToMainMenu), nullptr);
    else
        ExitToMainMenu();
}

void PlayerHUD::ExitToMainMenu()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const bool inDialog = _dialog && _dialog->IsOpen();
    // Survive saves by itself on the way out, but not in battle or during a dialog; leaving then
    // keeps the earlier save.
    if (!game->battle().mInBattle && !inDialog && game->GetGameDifficult() == Difficulty::Survive)
        SaveLoad::SaveGameLogic::SaveGame(*game, SaveLoad::SaveGameLogic::SurviveSlot, false);
    OnMenuClosed();
    // The splash goes up before the level is released, so it covers the change of scene.
    ShowLoadingSplash(false, false, true, false);
    game->ReleaseCurrentLevel();
    engine::Scene::Load(std::string(Game::MainMenuLevel));
}

} // namespace Zelk

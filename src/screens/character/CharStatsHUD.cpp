/*
 * Opens and closes the character sheet and keeps its rows in step with the member shown. Show
 * takes the screen and pauses the game, and Hide undoes both, with _holdsScreen and _pause
 * recording what there is to undo. A change of member passes from the shared selector to the
 * portraits and panels and then to the rows. Update watches the specialization tree and reloads
 * the rows once it has closed.
 */
#include "screens/character/CharStatsHUD.h"

#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "hud/hub/CanvasesSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "screens/character/AvaHUD.h"
#include "screens/character/StatRows.h"
#include "screens/character/StatisticsHUD.h"
#include "screens/panels/CharacterPanel.h"
#include "screens/specs/SpecTreeHUD.h"

namespace Zelk {

namespace {

// A locked player control refuses at once; without a control, the game's own input state decides
// alone.
bool PlayerMayOpenSheet(const Game& game)
{
    const Ref<PlayerControl> control = game.Player();
    if (control && control->LockInput)
        return false;
    return game.WaitInput(true);
}

void PlaySheetSound(const AudioClipRef& clip)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(clip);
}

} // namespace

void CharStatsHUD::Describe(engine::Type<CharStatsHUD>& type)
{
    type.Field("_perkTree", &CharStatsHUD::_perkTree)
        .Field("_statistics", &CharStatsHUD::_statistics)
        .Field("_soundOpen", &CharStatsHUD::_soundOpen)
        .Field("_soundClose", &CharStatsHUD::_soundClose)
        .Operation("Show", &CharStatsHUD::Show)
        .Operation("Close", &CharStatsHUD::Close)
        .Operation("Hide", &CharStatsHUD::Hide)
        .Operation("ClosePerkTree", &CharStatsHUD::ClosePerkTree)
        .Operation("CloseStatistics", &CharStatsHUD::CloseStatistics)
        .Operation("SwapCharacter", &CharStatsHUD::SwapCharacter)
        .Operation("InvalidateCharacter", &CharStatsHUD::InvalidateCharacter)
        .Operation("ResetValues", &CharStatsHUD::ResetValues);
}

void CharStatsHUD::Show()
{
    const Ref<Game>& game = Game::World();
    if (!game || IsShown() || !PlayerMayOpenSheet(*game))
        return;
    // The selector is reset before the sheet wakes, so that its parts do not start on a member
    // chosen earlier.
    CharacterSelectorHUD::Reset();
    GetSceneObject().SetActive(true);
    TakeScreen();
    ResetValues();
    // Pending level-ups are worked off one by one; the loop relies on NextXPLevel bringing
    // HasLevelUp to false in the end.
    while (game->HasLevelUp())
        game->NextXPLevel();
    PlaySheetSound(_soundOpen);
    _pause = true;
    game->SetPaused(true);
}

void CharStatsHUD::Hide()
{
    // Any one of the three is enough to go on, so a sheet switched off from elsewhere still gives
    // back the screen and the pause. A second Hide finds none of them and plays no sound.
    if (!IsShown() && !_holdsScreen && !_pause)
        return;
    // The panels below close first, while they still show the member that they act on: a specialization bought for
    // a team mate takes effect as its node goes, and must not fall to the player.
    GetSceneObject().SetActive(false);
    CharacterSelectorHUD::Reset();
    GiveScreenBack();
    // The flag falls before the game is looked up, so the pause is released at most once for each
    // Show, even when the game is gone.
    if (std::exchange(_pause, false)) {
        if (const Ref<Game>& game = Game::World())
            game->SetPaused(false);
    }
    PlaySheetSound(_soundClose);
}

bool CharStatsHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

bool CharStatsHUD::IsOpenPerkTree() const
{
    return _perkTree && _perkTree->IsOpen();
}

void CharStatsHUD::ClosePerkTree()
{
    if (_perkTree)
        _perkTree->Close();
}

void CharStatsHUD::CloseStatistics()
{
    if (_statistics)
        _statistics->Close();
}

void CharStatsHUD::SwapCharacter()
{
    CharacterSelectorHUD::SwapCharacter();
    InvalidateCharacter();
}

void CharStatsHUD::InvalidateCharacter()
{
    for (const Ref<AvaHUD>& portrait : GetSceneObject().GetComponentsInChildren<AvaHUD>())
        portrait->Invalidate();
    // The sheet's own portrait, name and level panel shows the member just chosen too.
    for (const Ref<CharacterPanel>& panel : GetSceneObject().GetComponentsInChildren<CharacterPanel>())
        panel->InvalidateCharacter();
    ResetValues();
}

void CharStatsHUD::ResetValues()
{
    // Clearing the flag first lets a direct call also settle a reload that Update still had
    // waiting.
    _needResetValues = false;
    for (const Ref<StatValueHUD>& row : GetSceneObject().GetComponentsInChildren<StatValueHUD>())
        row->Reset();
    for (const Ref<SkillValueHUD>& row : GetSceneObject().GetComponentsInChildren<SkillValueHUD>())
        row->Reset();
}

// While the tree is open the flag is raised on each update; the first update after it closes
// reloads the rows and clears it, and later ones do nothing.
void CharStatsHUD::Update()
{
    // Closing the specialization tree commits what was spent so far.
    if (IsOpenPerkTree())
        _needResetValues = true;
    else if (_needResetValues)
        ResetValues();
}

void CharStatsHUD::TakeScreen()
{
    // Without a HUD the flag stays false, so GiveScreenBack will not pop a canvas that was never
    // pushed. The flag also keeps a second call from pushing twice.
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || _holdsScreen)
        return;
    _holdsScreen = true;
    hud->SetBlur(true, nullptr, true);
    hud->GetCanvasesStackedSwitcher().Push(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
}

void CharStatsHUD::GiveScreenBack()
{
    // The hold is dropped even if the HUD has gone, which leaves nothing to restore. Otherwise the
    // canvas is popped before the blur is lifted, the reverse of TakeScreen.
    if (!std::exchange(_holdsScreen, false))
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    hud->GetCanvasesStackedSwitcher().Pop(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
    hud->SetBlur(false, nullptr, true);
}

} // namespace Zelk

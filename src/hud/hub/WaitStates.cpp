/*
 * Implements the states that hold the game behind a loading picture, a film, the death screen, a
 * black splash or a small dialog. The HUD calls `Init` before `Begin`, so `_owner` is set there,
 * then `Update` until the state calls `Finish` or another one takes the slot. `Finish` leads back
 * through `SetWaitState` to `End`, which therefore runs before `Finish` returns. The loading,
 * death and black screens share the HUD's splash images and labels, so each sets up what it needs
 * in `Begin`. Screens under the HUD are closed before a level switch, so that the canvas stack is
 * left in order.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "frontend/video/VideoPlayerCommon.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/CanvasesSwitcher.h"
#include "hud/hub/WaitState.h"
#include "screens/character/CharStatsHUD.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/levelup/LevelUpPanel.h"
#include "screens/specs/SpecScreenHUD.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;
using SaveLoad::SaveGameLogic;

constexpr std::string_view LoadingPicturePrefix = "UI/Loading/loading_";
constexpr std::string_view DeathPicture = "UI/Loading/DeathScreen";
constexpr std::string_view DeathTextPrefix = "deathtext.";
constexpr std::string_view MovieFolder = "UI/Movie/";
constexpr std::string_view LevelObjectName = "Level";

Shared<engine::Sprite> LoadSplashSprite(std::string_view path)
{
    return ResourceManager::Load<engine::Sprite>(path, ResourceManager::EXT_TEXTURE);
}

void HideAllCanvasesButLoading(PlayerHUD& hud)
{
    // The loading canvases are left as they are, since the splash pictures and texts are shown
    // there.
    if (const Ref<UI::Utils::CanvasesSwitcher>& switcher = hud.GetCanvasesSwitcher())
        switcher->SetAllCanvasesEnabledExcept(CanvasKind::Loading, false);
}

void HideLoadingCanvases(PlayerHUD& hud)
{
    if (const Ref<UI::Utils::CanvasesSwitcher>& switcher = hud.GetCanvasesSwitcher())
        switcher->SetCanvasesEnabled(CanvasKind::Loading, false);
}

/// Closes the open screens under the HUD that keep their own entry on the canvas stack, so that each takes that
/// entry back itself; a screen left open would later pop an entry that is no longer its own.
void CloseScreensHoldingTheStack(PlayerHUD& hud)
{
    // The search covers the HUD's children, and screens that are not shown are passed over, as
    // they have no entry to take back.
    const engine::SceneObject& root = hud.GetSceneObject();
    for (const Ref<LevelUpPanel>& panel : root.GetComponentsInChildren<LevelUpPanel>())
        if (panel->IsShown())
            panel->Close();
    for (const Ref<SpecScreenHUD>& screen : root.GetComponentsInChildren<SpecScreenHUD>())
        if (screen->IsShown())
            screen->Close();
    for (const Ref<CharStatsHUD>& sheet : root.GetComponentsInChildren<CharStatsHUD>())
        if (sheet->IsShown())
            sheet->Close();
}

/// Lowers the graphic's alpha by `step`; answers whether it has faded out.
bool FadeBy(engine::Graphic& graphic, float step)
{
    // The alpha is not clamped. Values above 1 look fully opaque and so serve as holding time, and
    // the last step may end a little below 0: 0.01 less 0.016 gives -0.006, which counts as faded.
    const float alpha = graphic.GetColor().a - step;
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
    return alpha <= 0;
}

} // namespace

void WaitState::Finish()
{
    // `SetWaitState` empties the slot before it calls `End`, so a `Finish` from within `End`, or
    // from a state already replaced, does nothing and cannot end its successor.
    if (_owner && _owner->GetWaitState().Get() == this)
        _owner->SetWaitState(nullptr);
}

// The loading screen.

PlayerHUD::LoadingWaitState::LoadingWaitState(bool msgOnEnd, bool autoSave, bool shouldUpdate, bool fastForward)
    : _msgOnEnd(msgOnEnd),
      _autoSave(autoSave),
      _shouldUpdate(shouldUpdate),
      _multiplier(fastForward ? FAST_SPEED : COMMON_SPEED)
{}

void PlayerHUD::LoadingWaitState::Begin()
{
    PlayerHUD& hud = *_owner;
    hud.ResetWhoops();
    // The blur goes without touching the player's UI, which `End` brings back once the picture has
    // faded.
    hud.SetBlur(false, nullptr, false);
    hud.DeactivateBarter();
    hud.DeactivatePDA();
    hud.DeactivateQuests();
    hud.DeactivateInventory();
    CloseScreensHoldingTheStack(hud);
    UI::Utils::CanvasesStackedSwitcher& stack = hud.GetCanvasesStackedSwitcher();
    // The UI entry is popped when it is on top, which is looked at after the screens above have
    // taken back their own entries.
    if (stack.Top() == CanvasKind::UI)
        stack.Pop(CanvasKind::UI);
    // This comes after the closing calls, as those may switch canvases on again; `SetBlur` does so
    // with the whoop canvas.
    HideAllCanvasesButLoading(hud);

    const Color shown = Color::White.WithAlpha(StartAlpha);
    if (const Ref<engine::Image>& picture = hud.m_LoadingSplashPicture) {
        // The draw gives 0 to 13, as the upper bound is left out.
        const int number = Random::Range(0, PictureCount);
        picture->SetSprite(LoadSplashSprite(fmt::format("{}{}", LoadingPicturePrefix, number)));
        picture->SetEnabled(true);
        picture->SetColor(shown);
    }
    if (const Ref<engine::Label>& text = hud.m_LoadingSplashText) {
        text->SetEnabled(true);
        text->SetColor(shown);
    }
    if (const Ref<engine::Label>& center = hud.m_LoadingSplashCenterText) {
        // The centre label carries the death screen's line, which must not stand over a loading
        // picture.
        center->SetText("");
        center->SetEnabled(false);
    }
}

void PlayerHUD::LoadingWaitState::Update()
{
    // Until `SetShouldUpdate(true)` the picture stays opaque and the state cannot finish by
    // itself, so whoever passed false has to call it.
    if (!_shouldUpdate)
        return;
    PlayerHUD& hud = *_owner;
    // From a start alpha of 3, the normal speed of 1 per second fades out in three seconds. Fast
    // forward, at 10 per second, takes 0.3 seconds, of which the first 0.2 are opaque.
    const float step = _multiplier * engine::Time::DeltaTime();
    const Ref<engine::Image>& picture = hud.m_LoadingSplashPicture;
    if (picture && picture->Enabled()) {
        const bool faded = FadeBy(*picture, step);
        // The label copies the picture's colour instead of fading by itself, so the two cannot
        // drift apart.
        if (const Ref<engine::Label>& text = hud.m_LoadingSplashText)
            text->SetColor(picture->GetColor());
        if (faded) {
            if (const Ref<engine::Label>& text = hud.m_LoadingSplashText)
                text->SetEnabled(false);
            picture->SetEnabled(false);
            // The sprite is let go, so that the HUD does not hold on to a large picture that is no
            // longer shown.
            picture->SetSprite(nullptr);
            Finish();
        }
        return;
    }
    const Ref<engine::Image>& splash = hud.m_LoadingSplash;
    // Reached when the picture is missing or off: a black splash that is still on is faded in its
    // place.
    if (splash && splash->Enabled()) {
        if (FadeBy(*splash, step)) {
            splash->SetEnabled(false);
            Finish();
        }
        return;
    }
    // Nothing is left to fade, and nothing would show the pictures again: the game is not held behind nothing.
    Finish();
}

void PlayerHUD::LoadingWaitState::End()
{
    const Ref<Game>& game = Game::World();
    // The messages and the save belong to `End`, so they also happen when another state replaces
    // this one before the fade is over.
    if (game && _msgOnEnd)
        game->Msg(true, "notification.loaded");
    if (game && _autoSave)
        AutoSave();
    HideLoadingCanvases(*_owner);
    // The call is forced, so the count of unforced hides and shows stays as it was. An open dialog
    // still keeps the game's canvas from being pushed.
    _owner->SetPlayerUIEnabled(true, true, true);
}

// Only a save that was written is told as one.
void PlayerHUD::LoadingWaitState::AutoSave() const
{
    // The world is used unchecked here, because `End` calls this after it has found one.
    Game& game = *Game::World();
    const Ref<DialogHUD>& dialog = _owner->Dialog();
    const Ref<CameraControl>& camera = game.cameraControl();
    // Nothing is saved in the middle of a battle, a dialog or a cinematic.
    if (game.battle().mInBattle || (dialog && dialog->IsOpen()) || (camera && camera->cinematicMode))
        return;
    // This difficulty has a slot of its own and never writes the common autosave; the player gets
    // no message about it.
    if (game.GetGameDifficult() == Game::GameDifficult::Survive) {
        SaveGameLogic::SaveGame(game, SaveGameLogic::SurviveSlot, false);
        return;
    }
    if (SaveGameLogic::SaveGame(game, SaveGameLogic::AutoSlot, false))
        game.Msg(true, "notification.autosaved");
}

// A film.

PlayerHUD::VideoWaitState::VideoWaitState(const std::string& name, std::string nextLevel, std::string enterPoint,
                                          bool levelOut, bool canAutoSave)
    : _nextLevel(std::move(nextLevel)),
      _enterPoint(std::move(enterPoint)),
      _levelOut(levelOut),
      _canAutoSave(canAutoSave),
      _createdAt(engine::Time::RealTime())
{
    // `ShowVideo` builds this state before `SetWaitState` ends the earlier one, so the constructor
    // keeps to the camera and the film, and the HUD is changed in `Begin`.
    if (const Ref<Game>& game = Game::World(); game && game->cameraControl()) {
        _camera = game->cameraControl()->GetComponent<engine::Camera>();
        if (_camera)
            _camera->SetEnabled(false);
    }
    const std::string path = fmt::format("{}{}", MovieFolder, name);
    const Shared<engine::Template> movie = ResourceManager::Load<engine::Template>(path, ResourceManager::EXT_TEMPLATE);
    if (!movie) {
        Log::Error("There is no film {}; the game goes on without it", path);
        // With the end already marked, the first focused `Update` goes on to the next level or
        // finishes, so a missing film does not hold the game.
        _endOfVideo = true;
        return;
    }
    _videoObject = engine::Instantiate(*movie);
    _videoPlayer = _videoObject->GetComponentInChildren<engine::VideoPlayer>();
    if (!_videoPlayer) {
        Log::Error("The film {} has no video player; the game goes on without it", path);
        _endOfVideo = true;
        return;
    }
    _videoPlayerCommon = _videoObject->GetComponentInChildren<VideoPlayerCommon>();
    // A film may end by itself or be stopped through the common player; both ways lead to
    // `OnVideoEnd`.
    _videoPlayer->ended.Add(this, &VideoWaitState::OnVideoEnd);
    if (_videoPlayerCommon)
        _videoPlayerCommon->onPlayerStop.Add(this, &VideoWaitState::OnVideoEnd);
}

PlayerHUD::VideoWaitState::~VideoWaitState()
{
    // This covers a state that is dropped without `End`. After `End` both references are null, and
    // the call does nothing.
    StopListening();
}

void PlayerHUD::VideoWaitState::StopListening()
{
    if (_videoPlayer)
        _videoPlayer->ended.Remove(this, &VideoWaitState::OnVideoEnd);
    if (_videoPlayerCommon)
        _videoPlayerCommon->onPlayerStop.Remove(this, &VideoWaitState::OnVideoEnd);
}

void PlayerHUD::VideoWaitState::Begin()
{
    PlayerHUD& hud = *_owner;
    if (hud.m_Canvas)
        hud.m_Canvas->SetEnabled(false);
    // The object is kept, so that `End` switches on the same one that was switched off here.
    _level = engine::Scene::Find(LevelObjectName);
    if (_level)
        _level->SetActive(false);
    hud.DeactivatePDA();
    hud.DeactivateQuests();
    hud.DeactivateInventory();
    // This hide is unforced and takes one from the HUD's count; the unforced show in `End` gives
    // it back.
    hud.SetPlayerUIEnabled(false, false, false);
}

void PlayerHUD::VideoWaitState::OnVideoEnd(engine::VideoPlayer&)
{
    _endOfVideo = true;
    if (_videoPlayerCommon)
        _videoPlayerCommon->onPlayerStop.Remove(this, &VideoWaitState::OnVideoEnd);
}

bool PlayerHUD::VideoWaitState::HasEnded() const
{
    if (_endOfVideo || !_videoPlayer)
        return true;
    // A paused film has not ended, which matters because `Update` pauses it when the window loses
    // focus. The frame test keeps a film that is prepared but has shown nothing yet from counting
    // as over.
    if (_videoPlayer->IsPrepared())
        return !_videoPlayer->IsPlaying() && !_videoPlayer->IsPaused() && _videoPlayer->Frame() >= 0;
    // The time runs from construction: a film created at 100.0 and still unprepared at 110.5 has
    // waited 10.5 seconds and is given up.
    return engine::Time::RealTime() - _createdAt > PrepareLimitSeconds;
}

void PlayerHUD::VideoWaitState::Update()
{
    const bool focused = engine::Application::IsFocused();
    // The film follows the window's focus: it pauses when the focus goes and plays on when it
    // returns.
    if (_videoPlayer && _videoPlayer->IsPrepared()) {
        if (focused && _videoPlayer->IsPaused())
            _videoPlayer->Play();
        else if (!focused && _videoPlayer->IsPlaying())
            _videoPlayer->Pause();
    }
    // Without focus nothing moves on, so the player does not miss the end of the film or the level
    // switch.
    if (!focused || !HasEnded())
        return;
    // Without a next level the state ends here. Otherwise it stays in the slot after asking for
    // the switch, so the film's object remains until `End` destroys it.
    if (_nextLevel.empty()) {
        Finish();
        return;
    }
    // The switch that follows puts the loading screen in this state's place; it is asked for once.
    if (std::exchange(_switchAsked, true))
        return;
    if (const Ref<Game>& game = Game::World())
        game->NextLevel(_nextLevel, _enterPoint, _levelOut, _canAutoSave);
}

void PlayerHUD::VideoWaitState::End()
{
    if (_level)
        _level->SetActive(true);
    if (_camera)
        _camera->SetEnabled(true);
    // The listeners are removed while the references are still set; once these are null,
    // `StopListening` would find nothing to remove.
    StopListening();
    _videoPlayer = nullptr;
    _videoPlayerCommon = nullptr;
    if (_videoObject)
        engine::Destroy(std::exchange(_videoObject, nullptr));
    PlayerHUD& hud = *_owner;
    if (hud.m_Canvas)
        hud.m_Canvas->SetEnabled(true);
    hud.SetPlayerUIEnabled(true, false, false);
}

// The player's death.

void PlayerHUD::ShowDeathWaitState::Begin()
{
    PlayerHUD& hud = *_owner;
    HideAllCanvasesButLoading(hud);
    if (const Ref<engine::Image>& picture = hud.m_LoadingSplashPicture) {
        picture->SetSprite(LoadSplashSprite(DeathPicture));
        picture->SetEnabled(true);
        // The picture is shown at an alpha of 1 and this state never fades it; the wait is timed
        // by `_waitTime` alone.
        picture->SetColor(Color::White);
    }
    if (const Ref<engine::Label>& center = hud.m_LoadingSplashCenterText) {
        // The draw gives 0 to 4, so the text keys run from "deathtext.0" to "deathtext.4".
        const int number = Random::Range(0, TextCount);
        center->SetText(Localization::Localize(fmt::format("{}{}", DeathTextPrefix, number)));
        center->SetEnabled(true);
    }
}

void PlayerHUD::ShowDeathWaitState::Update()
{
    _waitTime -= engine::Time::DeltaTime();
    if (_waitTime > 0)
        return;
    // The battle is ended before the main menu is loaded, while its world is still the current
    // one.
    if (const Ref<Game>& game = Game::World())
        game->battle().EndBattle();
    engine::Scene::Load(std::string(Game::MainMenuLevel));
    // Clearing the slot keeps the next frame from asking for the main menu again.
    Finish();
}

// The black splash.

void PlayerHUD::FlashSplashState::Begin()
{
    PlayerHUD& hud = *_owner;
    HideAllCanvasesButLoading(hud);
    if (const Ref<engine::Image>& splash = hud.m_LoadingSplash) {
        splash->SetEnabled(true);
        // The wait time doubles as the starting alpha, which falls by 1 per second. With 1.5 the
        // screen is fully black for half a second and then fades for one second; with 0.5 it
        // starts half transparent.
        splash->SetColor(Color::Black.WithAlpha(_waitTime));
    }
}

void PlayerHUD::FlashSplashState::Update()
{
    const Ref<engine::Image>& splash = _owner->m_LoadingSplash;
    if (!splash || !splash->Enabled()) {
        // Without a splash to fade, nothing holds the game.
        Finish();
        return;
    }
    if (FadeBy(*splash, engine::Time::DeltaTime())) {
        splash->SetEnabled(false);
        Finish();
    }
}

void PlayerHUD::FlashSplashState::End()
{
    PlayerHUD& hud = *_owner;
    // Another state may take the slot before the fade is over, so the splash is switched off here
    // as well.
    if (hud.m_LoadingSplash && hud.m_LoadingSplash->Enabled())
        hud.m_LoadingSplash->SetEnabled(false);
    HideLoadingCanvases(hud);
}

// A small dialog.

void PlayerHUD::ShowPopupState::Update()
{
    // A dialog that was destroyed, or hidden by itself or through a parent, ends the wait.
    if (!_popup || !_popup->ActiveInHierarchy())
        Finish();
}

} // namespace Zelk

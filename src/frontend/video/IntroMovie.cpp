/*
 * Plays the opening film and then loads the next scene, or goes straight to the main menu when
 * films are off or there is no player. Start prepares the film and its callback begins playback.
 * The film's end and StopVideo only raise a flag; Update turns it into a stop and, in a later
 * call, into the change of scene.
 */
#include "frontend/video/IntroMovie.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/text/Localization.h"
#include "frontend/video/FilmParts.h"
#include "frontend/video/VideoPlayerCommon.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/levels/StartOptions.h"

namespace Zelk {

namespace {

/// Where the film's picture lies: the first layer.
constexpr engine::LayerMask IntroFilmLayer = engine::LayerMask::Only(0);
constexpr engine::LayerMask IntroNothingShown{0};

} // namespace

void IntroMovie::Describe(engine::Type<IntroMovie>& type)
{
    type.Field("text", &IntroMovie::text)
        .Field("subtitleName", &IntroMovie::subtitleName)
        .Field("tracks", &IntroMovie::tracks)
        .Field("nextLevel", &IntroMovie::nextLevel)
        .Field("_skipButton", &IntroMovie::_skipButton)
        .Operation("StopVideo", &IntroMovie::StopVideo);
}

// Numbers and dates are written in one invariant form by the engine, so the film has no culture to fix.
void IntroMovie::Start()
{
    _playerCommon = VideoPlayerCommon::Of(*this);
    _player = GetComponent<engine::VideoPlayer>();
    if (VideoPlayerSettings::VideoEnable() && _player)
        PlayFilm();
    else
        GoToTheMenuAtOnce();
}

void IntroMovie::GoToTheMenuAtOnce()
{
    if (_player)
        Log::Info("Films are switched off, so the main menu comes at once");
    else
        Log::Info("The start has no film, so the main menu comes at once");
    // With no player Update returns at once, so it cannot load a second scene.
    _player = nullptr;
    engine::Scene::Load(std::string(MainMenuScene));
}

void IntroMovie::PlayFilm()
{
    Log::Info("The intro film {} plays", _player->Clip() ? _player->Clip()->FileName() : "");
    SetUpTexts();
    _camera = GetComponent<engine::Camera>();
    if (_camera)
        _player->SetTargetCamera(_camera);
    _playerCommon->ChooseAudioTrack(tracks);
    LoadFilmSubtitles(_subtitles, subtitleName);
    // Both handlers are added before Prepare, so that its completion cannot be missed.
    _player->ended.Add(this, &IntroMovie::Skip);
    _player->prepareCompleted.Add(this, &IntroMovie::Prepared);
    _player->Prepare();
    _playerCommon->ShowSkipButtonLater(_skipButton);
}

/// The film comes before the game, which sets up the texts for good; its controls speak the language already.
void IntroMovie::SetUpTexts()
{
    // A language that is already set up is kept.
    if (!Localization::Language().empty())
        return;
    const StartOptions options = StartOptions::Parse(engine::Application::Arguments());
    // The directory must be set before Setup, which loads the texts.
    if (options.localizationDirectory)
        Localization::SetCustomDirectory(*options.localizationDirectory);
    Localization::Setup(options.language, true);
}

void IntroMovie::Update()
{
    if (!_player)
        return;
    // Once the switch is pending, focus is no longer followed, or a return to the game could start
    // the film again.
    if (_player->IsPrepared() && !_shouldSwitchLevel)
        FollowFocus(*_player);
    if (_player->IsPlaying() && !_shouldSwitchLevel)
        _subtitles.Step(text.Get(), _player->Time());
    // The exchange clears the request as it reads it, so an end and a skip that come together
    // cause one stop.
    if (std::exchange(_stop, false)) {
        if (_camera)
            _camera->cullingMask = IntroNothingShown;
        _player->Stop();
        _shouldSwitchLevel = true;
        // The scene changes in a later Update at the earliest, once the player no longer reports
        // that it is playing.
        return;
    }
    if (_shouldSwitchLevel && !_player->IsPlaying()) {
        // Cleared before loading, so the next scene is requested once.
        _shouldSwitchLevel = false;
        // A start-up scene that names no scene to follow would hold the game for ever.
        engine::Scene::Load(nextLevel.empty() ? std::string(MainMenuScene) : nextLevel);
    }
}

void IntroMovie::StopVideo()
{
    _stop = true;
    // The subtitle goes at once, while the picture waits for the next Update.
    if (text)
        text->SetEnabled(false);
    if (_playerCommon)
        _playerCommon->OnPlayerStop();
}

void IntroMovie::Skip(engine::VideoPlayer&)
{
    // This runs inside the player's own event, so it leaves the stopping to Update.
    _stop = true;
}

void IntroMovie::Prepared(engine::VideoPlayer& player)
{
    // Playback begins here and not in PlayFilm, as the film can play only once prepared; the
    // camera then shows only the film's layer.
    player.Play();
    if (_camera)
        _camera->cullingMask = IntroFilmLayer;
}

} // namespace Zelk

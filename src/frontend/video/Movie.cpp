/*
 * Prepares the film, plays it once it is ready and blanks the camera when it ends or is stopped.
 * Start sets the track, the subtitles and the handlers before it asks for preparation; Prepared
 * then starts playback and lets the camera draw. A natural end and the skip control both raise
 * `_stop`, which the next Update acts on.
 */
#include "frontend/video/Movie.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/video/FilmParts.h"
#include "frontend/video/VideoPlayerCommon.h"

namespace Zelk {

namespace {

constexpr engine::LayerMask MovieFilmLayer = engine::LayerMask::Only(0);
constexpr engine::LayerMask MovieNothingShown{0};

} // namespace

void Movie::Describe(engine::Type<Movie>& type)
{
    type.Field("text", &Movie::text)
        .Field("subtitleName", &Movie::subtitleName)
        .Field("tracks", &Movie::tracks)
        .Field("_skipButton", &Movie::_skipButton)
        .Operation("StopVideo", &Movie::StopVideo);
}

void Movie::Start()
{
    _playerCommon = VideoPlayerCommon::Of(*this);
    _player = GetComponent<engine::VideoPlayer>();
    if (!_player) {
        Log::Error("{} has no video player beside it; the film cannot play", Whereabouts());
        return;
    }
    _camera = GetComponent<engine::Camera>();
    if (_camera)
        _player->SetTargetCamera(_camera);
    // A track choice counts only from the next preparation, so this has to come before Prepare
    // below.
    _playerCommon->ChooseAudioTrack(tracks);
    LoadFilmSubtitles(_subtitles, subtitleName);
    // Both handlers are attached before Prepare, so that no completion can come before anyone
    // listens.
    _player->ended.Add(this, &Movie::Skip);
    _player->prepareCompleted.Add(this, &Movie::Prepared);
    _player->Prepare();
    if (!_skipButton)
        Log::Error("{} has no _skipButton; the film cannot be skipped", Whereabouts());
    _playerCommon->ShowSkipButtonLater(_skipButton);
}

void Movie::Update()
{
    // The exchange lowers the flag as it reads it, so one request stops the player once.
    if (!std::exchange(_stop, false))
        return;
    DrawNothing();
    if (_player)
        _player->Stop();
}

void Movie::OnGUI()
{
    if (_player)
        _subtitles.Step(text.Get(), _player->Time());
}

void Movie::StopVideo()
{
    // Listeners hear of the stop at once, while the player itself is stopped in the next Update.
    _stop = true;
    if (_playerCommon)
        _playerCommon->OnPlayerStop();
}

void Movie::Skip(engine::VideoPlayer&)
{
    DrawNothing();
    _stop = true;
}

void Movie::Prepared(engine::VideoPlayer& player)
{
    player.Play();
    if (_camera)
        _camera->cullingMask = MovieFilmLayer;
}

void Movie::DrawNothing()
{
    if (_camera)
        _camera->cullingMask = MovieNothingShown;
}

} // namespace Zelk

/*
 * Plays films as a state machine that is stepped once a frame. `Play` and `Prepare` merely set a
 * state; a later `Advance` opens the `Reel`, which holds the pictures and the sound, and further
 * steps move `_time` on. Drawing runs apart from this, on the target camera's `painted` event, and
 * picks the picture for `_time`. A fault met there waits in the reel until the next `Advance`
 * reports it.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Playback.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/video/FilmPictures.h"
#include "engine/video/FilmSound.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Starts at 1 and has a height of -1, which turns the picture over, as the rows of a film's
// texture run from the top down.
constexpr Rect TopDown{0, 1, 1, -1};

ActiveList<VideoPlayer> players;

Rect Fit(Vector2 picture, Vector2 view)
{
    // The smaller ratio keeps the whole picture in view. A picture of 1600 by 900 in a view of 800
    // by 600 is scaled by 0.5 to 800 by 450, and lies from (0, 75) to (800, 525).
    const Vector2 size = picture * std::min(view.x / picture.x, view.y / picture.y);
    return Rect::FromMinMax((view - size) / 2.0f, (view + size) / 2.0f);
}

} // namespace

/// A film that is open for playing.
struct VideoPlayer::Reel {
    Reel(const VideoClip& clip, int track) : pictures(clip.Bytes())
    {
        // Without an open audio device the sound is not even decoded, and the film runs on frame
        // time alone.
        if (const Shared<AudioClip> samples = AudioDevice::IsOpen() ? DecodeFilmSound(clip.Bytes(), track) : nullptr)
            sound.emplace(samples);
    }

    FilmPictures pictures;
    std::optional<Playback> sound;
    /// Damage that came to light while drawing, where no event may be raised.
    std::optional<std::string> fault;
};

// Defined here rather than in the header, because `_reel` needs the complete `Reel`.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Type<VideoPlayer>& type)
{
    type.Extends<Component>()
        .Field("clip", &VideoPlayer::_clip)
        .Field("targetCamera", &VideoPlayer::_targetCamera)
        .Field("outputGroup", &VideoPlayer::_outputGroup)
        .Field("audioTrack", &VideoPlayer::_audioTrack)
        .Field("playOnEnable", &VideoPlayer::_playOnEnable);
}

void VideoPlayer::SetClip(Shared<VideoClip> clip)
{
    // The reel reads straight from the old clip's bytes, so it has to go before the clip is let
    // go.
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::SetTargetCamera(Ref<Camera> camera)
{
    if (_targetCamera)
        _targetCamera->painted.Remove(this, &VideoPlayer::Paint);
    _targetCamera = std::move(camera);
    if (_targetCamera)
        _targetCamera->painted.Add(this, &VideoPlayer::Paint);
}

void VideoPlayer::Prepare()
{
    if (_state == State::Stopped)
        _state = State::Preparing;
}

void VideoPlayer::Play()
{
    // Pictures cannot be read backwards, so a film that has ended is dropped and opened anew.
    if (_state == State::Ended)
        Stop();
    _state = IsPrepared() ? State::Playing : State::PreparingToPlay;
}

void VideoPlayer::Pause()
{
    // A film that is still being opened is not held back by this: it goes on to play.
    if (_state != State::Playing)
        return;
    _state = State::Paused;
    HoldSound();
}

void VideoPlayer::Stop()
{
    _state = State::Stopped;
    _time = 0;
    _reel.reset();
}

bool VideoPlayer::IsPrepared() const
{
    return _reel != nullptr;
}

std::int64_t VideoPlayer::Frame() const
{
    // At 24 pictures a second, 2.5 seconds give 60. A film that is `Ready` has a reel but has not
    // started, hence -1.
    return IsPrepared() && _state != State::Ready ? ToLong(_time * _reel->pictures.FrameRate()) : -1;
}

void VideoPlayer::AdvanceAll(float seconds)
{
    players.ForEach([seconds](VideoPlayer& player) { Guarded(&player, "Advance", [&] { player.Advance(seconds); }); });
}

void VideoPlayer::OnEnable()
{
    players.Add(*this, _slot);
    // The setter removes the handler before it adds it, so enabling again does not make the player
    // paint twice.
    SetTargetCamera(_targetCamera);
    if (_playOnEnable)
        Play();
}

void VideoPlayer::OnDisable()
{
    players.Remove(_slot);
    // The camera keeps the paint handler, but without a reel `Frame` answers -1 and `Paint` does
    // nothing.
    Stop();
}

// Takes one branch a step: the step that opens a film does not move its time, and a fault is
// reported even while the listener is paused.
void VideoPlayer::Advance(float seconds)
{
    if (_state == State::Preparing || _state == State::PreparingToPlay)
        Open();
    else if (_reel && _reel->fault)
        Fail(*_reel->fault); // NOLINT(bugprone-unchecked-optional-access): tested just above
    else if (AudioListener::IsPaused())
        HoldSound();
    else if (_state == State::Playing)
        Run(seconds);
}

void VideoPlayer::Open()
{
    if (!_clip)
        return Fail("there is no film to play");
    try {
        _reel = std::make_unique<Reel>(*_clip, _audioTrack);
    } catch (const FilmError& error) {
        return Fail(error.what());
    }
    // Set before the event, so that a handler may already call `Play` or `Stop`.
    _state = _state == State::PreparingToPlay ? State::Playing : State::Ready;
    prepareCompleted.Raise(*this);
}

void VideoPlayer::Run(float seconds)
{
    // The pictures keep time with the sound for as long as it lasts.
    if (std::optional<Playback>& sound = _reel->sound; sound && !sound->IsOver()) {
        sound->Advance(seconds, {.gain = _outputGroup.Gain() * AudioListener::Volume()});
        // The time must not fall back, even if the sound reports an earlier one, since
        // `FilmPictures::At` only goes forwards.
        _time = std::max(_time, sound->Time());
    } else {
        _time += seconds;
    }

    if (_time >= _reel->pictures.Length()) {
        _time = _reel->pictures.Length();
        _state = State::Ended;
        _reel->sound.reset();
        // Comes last, as a handler may stop or restart the player and so destroy the reel.
        ended.Raise(*this);
    }
}

void VideoPlayer::HoldSound()
{
    if (_reel && _reel->sound)
        _reel->sound->Hold(); // NOLINT(bugprone-unchecked-optional-access): tested just above
}

void VideoPlayer::Fail(const std::string& reason)
{
    // Built before `Stop`, because `reason` may be the fault that lies in the reel, which `Stop`
    // destroys.
    const std::string message = (_clip ? _clip->FileName() : Whereabouts()) + ": " + reason;
    Log::Write(LogKind::Error, message);
    Stop();
    errorReceived.Raise(*this, message);
    ended.Raise(*this);
}

void VideoPlayer::Paint(Painter& painter)
{
    // `Frame` has to be tested first: it is negative when there is no reel to ask for a fault.
    if (Frame() < 0 || _reel->fault || !_targetCamera->cullingMask.Contains(GetSceneObject().Layer()))
        return;
    try {
        // Decoded before anything is drawn, so that a failure leaves the camera's view as it was.
        const Shared<Texture>& picture = _reel->pictures.At(_time);
        // A picture of another shape than the view leaves bars beside it, which are black whatever else the camera
        // drew there.
        painter.DrawTexture(Texture::White(), Rect::FromMinMax({0, 0}, painter.Size()), Color::Black);
        painter.DrawTexture(picture, Fit(picture->Size(), painter.Size()), Color::White, TopDown);
    } catch (const FilmError& error) {
        _reel->fault = error.what();
    }
}

} // namespace engine

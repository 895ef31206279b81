#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Camera;
class Painter;

/// Plays a film in real time, whether or not it is drawn or heard. The picture fills the target camera's view as far
/// as its shape allows, while that camera sees the layer of this object.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    static void Describe(Type<VideoPlayer>& type);

    const Shared<VideoClip>& Clip() const { return _clip; }
    /// Stops the player.
    void SetClip(Shared<VideoClip> clip);
    const Ref<Camera>& TargetCamera() const { return _targetCamera; }
    void SetTargetCamera(Ref<Camera> camera);
    /// The one sound track that is heard; it counts from the next `Prepare`. A film that lacks it plays its first.
    void SetAudioTrack(int index) { _audioTrack = index; }
    int AudioTrack() const { return _audioTrack; }

    /// Opens the film later in the frame, and raises `prepareCompleted`.
    void Prepare();
    /// Starts or resumes, preparing first when it has to. After the end it starts again.
    void Play();
    void Pause();
    /// Lets go of the film, which then has to be prepared again. Raises nothing.
    void Stop();

    bool IsPrepared() const;
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    /// In seconds.
    double Time() const { return _time; }
    /// The number of the picture that is due; -1 until the film has started.
    std::int64_t Frame() const;

    Event<VideoPlayer&> prepareCompleted;
    /// Also follows `errorReceived`, so that nobody waits for a film that cannot be played.
    Event<VideoPlayer&> ended;
    Event<VideoPlayer&, const std::string&> errorReceived;

    /// The frame's step for every enabled player.
    static void AdvanceAll(float seconds);

private:
    enum class State { Stopped, Preparing, PreparingToPlay, Ready, Playing, Paused, Ended };

    struct Reel;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Open();
    void Run(float seconds);
    void HoldSound();
    void Fail(const std::string& reason);
    void Paint(Painter& painter);

    Shared<VideoClip> _clip;
    Ref<Camera> _targetCamera;
    AudioMixerGroup _outputGroup;
    int _audioTrack = 0;
    bool _playOnEnable = false;

    State _state = State::Stopped;
    double _time = 0;
    std::unique_ptr<Reel> _reel;
    ListSlot _slot;
};

} // namespace engine

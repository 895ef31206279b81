#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "frontend/video/Subtitles.h"

namespace engine {
class Camera;
class Label;
class VideoPlayer;
} // namespace engine

namespace Zelk {

class VideoPlayerCommon;

/// The film of an in-game film template ("UI/Movie/" + name), drawn by the camera of its object with the sound track
/// of the player's language and subtitles. The HUD's film state, which made the template, goes on when the film ends
/// or is stopped.
class Movie final : public engine::Component {
public:
    static void Describe(engine::Type<Movie>& type);

    /// Bound to the skip control.
    void StopVideo();

    const Subtitles& GetSubtitles() const { return _subtitles; }

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;

    void Skip(engine::VideoPlayer& player);
    void Prepared(engine::VideoPlayer& player);
    void DrawNothing();

    Ref<engine::Label> text;
    std::string subtitleName;
    /// The language of each sound track of the film, in track order.
    std::vector<std::string> tracks;
    Ref<SceneObject> _skipButton;

    Ref<engine::VideoPlayer> _player;
    Ref<engine::Camera> _camera;
    Ref<VideoPlayerCommon> _playerCommon;
    Subtitles _subtitles;
    bool _stop = false;
};

} // namespace Zelk

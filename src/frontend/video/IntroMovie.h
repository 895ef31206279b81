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

/// The start-up scene's film, drawn by the camera of its object with the sound track of the player's language and
/// subtitles; then the next scene is loaded. With films switched off, or no film on its object, the main menu is
/// loaded at once.
class IntroMovie final : public engine::Component {
public:
    static constexpr std::string_view MainMenuScene = "MainMenu";

    static void Describe(engine::Type<IntroMovie>& type);

    /// Bound to the skip control.
    void StopVideo();

    const Subtitles& GetSubtitles() const { return _subtitles; }

    /// The scene that follows the film.
    std::string nextLevel;

private:
    void Start() override;
    void Update() override;

    void GoToTheMenuAtOnce();
    void PlayFilm();
    void SetUpTexts();
    void Skip(engine::VideoPlayer& player);
    void Prepared(engine::VideoPlayer& player);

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
    bool _shouldSwitchLevel = false;
};

} // namespace Zelk

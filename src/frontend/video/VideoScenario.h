#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "frontend/video/Subtitles.h"

namespace engine {
class AudioSource;
class Label;
class VideoClip;
class VideoPlayer;
} // namespace engine

namespace Zelk {

/// A film told in clips, each with a voice track and subtitles in the player's language: the scenario that a script
/// plays before the game returns to the main menu. It lies on the template "UI/Movie/" + name, beside the video
/// player, the audio source of the voices and the camera. The subtitles follow the voice.
class VideoScenario final : public engine::Component {
public:
    /// A clip plays only when the notebook holds its `trigger`.
    struct ScenarioClip {
        static void Describe(engine::Type<ScenarioClip>& type);

        std::string trigger;
        Shared<engine::VideoClip> videoClip;
    };

    static void Describe(engine::Type<VideoScenario>& type);

    const std::vector<ScenarioClip>& Clips() const { return clips; }
    /// The sequence ends after the clip that is playing.
    bool IsEnd() const { return _isEnd; }
    /// The folders of the voice tracks and of the subtitles, named language + "_" + the clip's number from 01.
    const std::string& GetAudioDir() const { return audioDir; }
    const std::string& GetSubtitleDir() const { return subtitleDir; }

    /// The subtitles of a clip, in the language or else in English. A clip with neither shows no line.
    void LoadSubtitles(int index, const std::string& lang);
    const Subtitles& GetSubtitles() const { return _subtitles; }
    /// No line shows until the next subtitles are loaded.
    void ClearSubtitles();

    /// Bound to the skip control: the clip that plays is over.
    void VideoPlayerStop();
    /// Whether the skip control ended a clip since the last question.
    bool TakeStopped() { return std::exchange(_stopped, false); }

private:
    void Start() override;
    void OnGUI() override;

    Ref<engine::Label> text;
    std::string audioDir;
    std::string subtitleDir;
    Ref<engine::VideoPlayer> _vidioPlayer;
    Ref<SceneObject> _skipButton;
    std::vector<ScenarioClip> clips;
    bool _isEnd = false;

    Ref<engine::AudioSource> _audio;
    Subtitles _subtitles;
    bool _stopped = false;
};

} // namespace Zelk

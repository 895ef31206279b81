#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class VideoClip;
}

namespace Zelk {

/// A film told in clips, each with a voice track and subtitles in the player's language: the scenario that a script
/// plays before the game returns to the main menu. It lies on the template "UI/Movie/" + name, beside the video
/// player, the audio source of the voices and the camera.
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

    /// The subtitles of a clip, in the language or else in English.
    void LoadSubtitles(int index, const std::string& lang);

private:
    std::vector<ScenarioClip> clips;
    std::string audioDir;
    std::string subtitleDir;
    bool _isEnd = false;
};

} // namespace Zelk

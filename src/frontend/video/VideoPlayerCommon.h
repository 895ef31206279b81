#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class VideoPlayer;
}

namespace Zelk {

/// Sits beside a film's player: it chooses the sound track, shows the skip control after a while, and tells whoever
/// waits for the film that the player stopped it early. Every film component of a template shares it.
class VideoPlayerCommon final : public engine::Component {
public:
    static void Describe(engine::Type<VideoPlayerCommon>& type);

    /// The one beside `film`, added to its object when the template has none.
    static Ref<VideoPlayerCommon> Of(engine::Component& film);

    /// The film's player hears the track of the detected language, the first of `tracks` that names it, else the
    /// first; it counts from the next preparation.
    void ChooseAudioTrack(const std::vector<std::string>& tracks);
    /// Makes `skipButton` active once the film has run for a while in real time; the wait ends with this object.
    void ShowSkipButtonLater(Ref<SceneObject> skipButton);

    /// Raises `onPlayerStop` with the film's player: the one named, or else the one on this object.
    void OnPlayerStop();

    engine::Event<engine::VideoPlayer&> onPlayerStop;

private:
    Ref<engine::VideoPlayer> Player() const;
    Routine ShowSkipButton(Ref<SceneObject> skipButton);

    Ref<engine::VideoPlayer> _videoPlayer;
    engine::RoutineHandle _skipRoutine;
};

} // namespace Zelk

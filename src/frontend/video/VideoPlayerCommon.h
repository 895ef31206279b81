#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class VideoPlayer;
}

namespace Zelk {

/// Sits beside a film's player and tells whoever waits for the film that the player stopped it early.
class VideoPlayerCommon final : public engine::Component {
public:
    static void Describe(engine::Type<VideoPlayerCommon>& type);

    /// Raises `onPlayerStop` with the film's player: the one named, or else the one on this object.
    void OnPlayerStop();

    engine::Event<engine::VideoPlayer&> onPlayerStop;

private:
    Ref<engine::VideoPlayer> _videoPlayer;
};

} // namespace Zelk

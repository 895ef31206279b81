#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears in the scene. Of several, the one enabled last hears; with none, only sounds without a place are heard.
class AudioListener final : public Component {
public:
    static Ref<AudioListener> Current();

    /// The master volume, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    /// Holds every source and film where it is, clock and all.
    static bool IsPaused();
    static void SetPaused(bool paused);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

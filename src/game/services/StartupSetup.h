#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioMixer;
}

namespace Zelk {

/// Beside `Game` in the main menu: the engine's log, and the stored vertical sync and volumes.
class StartupSetup final : public engine::Component {
public:
    static void Describe(engine::Type<StartupSetup>& type);

    /// Sets the mixer's parameter of that name to its stored value, when there is one.
    void UpdateVolume(std::string_view name);
    void UpdateMasterVolume();

private:
    void OnCreate() override;
    void Start() override;

    Shared<engine::AudioMixer> audioMixer;
};

} // namespace Zelk

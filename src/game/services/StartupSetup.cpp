/*
 * Applies stored settings to the engine as the component starts: vertical sync, the master volume
 * and the mixer's volumes. The update methods are public, so that the same path can apply a volume
 * again after its preference has changed.
 */
#include "game/services/StartupSetup.h"

#include "engine/app/Display.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "game/services/GameSettings.h"

namespace Zelk {

namespace {

constexpr std::string_view VSyncKey = "VSync";
// Each name serves both as preference key and as mixer parameter, so the two must stay the same.
constexpr std::string_view MixerVolumes[] = {"MusicVolume", "UIVolume", "VideoVolume"};

} // namespace

void StartupSetup::Describe(engine::Type<StartupSetup>& type)
{
    type.Field("audioMixer", &StartupSetup::audioMixer);
}

void StartupSetup::OnCreate()
{
    // Logging is on in development builds only.
    engine::Log::SetEnabled(engine::IsDevelopmentBuild());
}

void StartupSetup::Start()
{
    if (engine::Preferences::HasKey(VSyncKey))
        engine::Display::SetVSyncCount(engine::Preferences::GetInt(VSyncKey));
    UpdateMasterVolume();
    for (const std::string_view name : MixerVolumes)
        UpdateVolume(name);
}

void StartupSetup::UpdateVolume(std::string_view name)
{
    if (audioMixer && engine::Preferences::HasKey(name))
        audioMixer->SetFloat(name, engine::Preferences::GetFloat(name));
}

void StartupSetup::UpdateMasterVolume()
{
    // With nothing stored, this sets the listener's own volume again and so changes nothing.
    engine::AudioListener::SetVolume(GameSettings::GetMasterVolume());
}

} // namespace Zelk

/*
 * Passes a level's sun, fog, sky, weather and wind settings to the game's Weather when the level
 * starts, and again when the fog is switched. ApplyToWeather serves both cases: it writes the
 * ground type to Game and the fog to the render settings, then the rest to Weather if there is
 * one.
 */
#include "game/weather/EnvironmentLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"

namespace Zelk {

void EnvironmentLevel::Describe(engine::Type<EnvironmentLevel>& type)
{
    type.Field("EnableSun", &EnvironmentLevel::EnableSun)
        .Field("EnableFog", &EnvironmentLevel::EnableFog)
        .Field("EnableGrassBender", &EnvironmentLevel::EnableGrassBender)
        .Field("weatherMode", &EnvironmentLevel::weatherMode)
        .Field("weatherMask", &EnvironmentLevel::weatherMask)
        .Field("Ground", &EnvironmentLevel::Ground)
        .Field("m_Skybox", &EnvironmentLevel::m_Skybox)
        .Field("_skyBoxColor", &EnvironmentLevel::_skyBoxColor)
        .Field("_windScale", &EnvironmentLevel::_windScale)
        .Operation("ApplyFog", &EnvironmentLevel::ApplyFog);
}

void EnvironmentLevel::Start()
{
    ApplyToWeather();
    if (!EnableGrassBender)
        return;
    // A missing volume does not stop the level: it logs a warning and runs on without it.
    if (const auto volume = ResourceManager::Load<engine::Template>(GrassBenderTemplate, ResourceManager::EXT_TEMPLATE))
        engine::Instantiate(*volume, &GetSceneObject());
    else
        Log::WarningOnce("The grass bending volume {} is not there yet", GrassBenderTemplate);
}

// Sends the whole environment again, which also ends a gust that is blowing and asks for new
// ambient light.
void EnvironmentLevel::ApplyFog(bool fog)
{
    EnableFog = fog;
    ApplyToWeather();
}

void EnvironmentLevel::ApplyToWeather()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    game->GroundType = Ground;
    // Set here directly so that it holds even when the game has no weather.
    engine::RenderSettings::Current().fog = EnableFog;
    if (const Ref<Weather>& weather = game->GetWeather()) {
        weather->SunEnabled(EnableSun);
        weather->Invalidate(m_Skybox, weatherMode, weatherMask, EnableFog, _skyBoxColor);
        weather->SetWindScale(_windScale);
    }
}

} // namespace Zelk

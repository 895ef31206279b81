/*
 * Two scene components that reach the game's Weather: one lists its collider as a roof while it is
 * enabled, the other sends a gust after a countdown. Without a game or weather these calls are
 * dropped.
 */
#include "game/weather/RainAndWind.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "game/Game.h"
#include "game/weather/Weather.h"

namespace Zelk {

namespace {

Weather* WeatherOfTheGame()
{
    const Ref<Game>& game = Game::World();
    return game && game->GetWeather() ? &*game->GetWeather() : nullptr;
}

} // namespace

void RainBlocker::OnEnable()
{
    if (Weather* weather = WeatherOfTheGame())
        weather->AddRoof(GetComponent<engine::Collider>());
}

void RainBlocker::OnDisable()
{
    if (Weather* weather = WeatherOfTheGame())
        weather->RemoveRoof(GetComponent<engine::Collider>());
}

void WindAddForceComponent::Describe(engine::Type<WindAddForceComponent>& type)
{
    type.Field("_force", &WindAddForceComponent::_force)
        .Field("_waitTime", &WindAddForceComponent::_waitTime)
        .Field("_forceTime", &WindAddForceComponent::_forceTime)
        .Field("playOnStart", &WindAddForceComponent::playOnStart)
        .Operation("Emit", &WindAddForceComponent::Emit);
}

void WindAddForceComponent::Start()
{
    if (!playOnStart)
        SetEnabled(false);
}

// Enabling is what starts the countdown, since Update runs only on an enabled component. A second
// call during the wait starts it over.
void WindAddForceComponent::Emit()
{
    t = _waitTime;
    SetEnabled(true);
}

void WindAddForceComponent::Update()
{
    t -= engine::Time::DeltaTime();
    if (t > 0)
        return;
    if (Weather* weather = WeatherOfTheGame())
        weather->AddWindForce(_force, _forceTime);
    // Without this the next frame would send the gust again.
    SetEnabled(false);
}

} // namespace Zelk

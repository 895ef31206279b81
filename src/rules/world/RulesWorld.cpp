/*
 * Answers questions about the player, the running game and the sky by asking `Game` anew on each
 * call, so no answer is kept. The weather questions share one reading, `SkyNow`.
 */
#include "rules/world/RulesWorld.h"

#include "combat/control/PlayerControl.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

struct Sky {
    bool sun = false;
    bool day = true;
    bool rain = false;
};

/// The weather controller of the level; without one, a roofed day.
Sky SkyNow()
{
    // Without weather the defaults leave `sun` false, so darkness, daylight and sunshine are all
    // denied.
    const Ref<Game>& game = Game::World();
    if (!game || !game->GetWeather())
        return {};
    const Weather& weather = *game->GetWeather();
    return {weather.IsOutdoor(), weather.IsDay(), weather.HasRain()};
}

} // namespace

Shared<Character> PlayersRecord()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    return player ? player->GetCharacter() : nullptr;
}

bool RulesWorldRunning()
{
    return Game::World() != nullptr;
}

bool SunEnabled()
{
    return SkyNow().sun;
}

bool IsDarkOutdoors()
{
    const Sky sky = SkyNow();
    return sky.sun && !sky.day;
}

// Not the opposite of `IsDarkOutdoors`: under a roof both are false.
bool IsDaylight()
{
    const Sky sky = SkyNow();
    return sky.sun && sky.day;
}

bool IsSunnyOutdoors()
{
    const Sky sky = SkyNow();
    return sky.sun && sky.day && !sky.rain;
}

} // namespace Zelk

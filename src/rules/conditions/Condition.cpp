/*
 * Runs a condition's own update before publishing its level, so observers get the new state, and
 * supplies the world time.
 */
#include "rules/conditions/Condition.h"

#include "game/Game.h"
#include "game/time/WorldTime.h"

namespace Zelk {

void Condition::Update(Character& owner, std::int64_t delta)
{
    OnUpdate(owner, delta);
    LevelObservable.Set(engine::ToInt(Level()));
}

std::int64_t Condition::Now()
{
    const Ref<Game>& game = Game::World();
    return game ? game->worldTime().Time() : 0;
}

} // namespace Zelk

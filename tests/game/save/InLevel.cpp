/*
 * Switches a test's game to a level and runs frames until it is placed.
 */
#include "game/save/InLevel.h"

#include "game/Game.h"

namespace Zelk::test {

void StandInLevel(engine::test::FreshEngine& engine, const std::string& level)
{
    engine.RunFrames(1);
    Game::World()->NextLevel(level, "EnterPoint", false, false);
    engine.RunFrames(LevelSwitchFrames);
}

} // namespace Zelk::test

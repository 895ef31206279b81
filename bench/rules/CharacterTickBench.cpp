/*
 * Measures the time and the allocations of a character's tick, for one outside the party and for
 * the player. WorldTick moves the shared world clock on and then updates one character. Both
 * characters are warmed up first, so the counted and timed ticks show the steady state.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "support/AllocationCounter.h"
#include "support/Characters.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

using namespace Zelk;
using namespace bench;

namespace {

// The same interval as TickMilliseconds, in the unit that Character::Tick takes; the two must
// change together.
constexpr float TickSeconds = 0.02f;
constexpr int TickMilliseconds = 20;

/// What a character's scene component does on each tick of the world clock.
void WorldTick(Character& character)
{
    WorldTime& clock = Game::World()->worldTime();
    // The clock moves first, so whatever reads it in the two calls below sees the new time. Both
    // characters push the same clock: 100 warm-up ticks of each add 4 seconds.
    clock.SetStartWorldTime(clock.Time() + TickMilliseconds);
    character.RemoveFinishedEffects();
    character.Tick(TickSeconds);
}

} // namespace

GOALS(CharacterTick)
{
    engine::test::FreshEngine engine;
    RegisterGameClasses();
    ResetGame();
    engine::Scene::Create("Game")->AddComponent<Game>();

    const Shared<Character> stranger = test::MakeCharacter();
    const Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    const engine::test::AllocationCounter warmingUp;
    for (int warmUp = 0; warmUp < 100; ++warmUp)
        WorldTick(*stranger);
    const std::size_t firstAllocations = warmingUp.Count();
    for (int warmUp = 0; warmUp < 100; ++warmUp)
        WorldTick(*player);

    const engine::test::AllocationCounter counter;
    for (int tick = 0; tick < 1000; ++tick)
        WorldTick(*stranger);
    const std::size_t allocations = counter.Count();
    Goal("Allocations in 1,000 world ticks of a character outside the party")
        .Count(allocations)
        .Beside("its first 100 ticks, which make its cells", firstAllocations)
        .AtMost(0);

    Goal("A world tick of a character outside the party")
        .Seconds(Measure([&] { WorldTick(*stranger); }))
        .Beside("a tick of the player, with ten conditions", Measure([&] { WorldTick(*player); }))
        .AtMost(2e-6);
    ResetGame();
}

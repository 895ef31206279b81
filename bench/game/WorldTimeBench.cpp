/*
 * Holds one frame of the world clock against the least work that could do the same job.
 * MeasureClock loads a real clock with waiting timers and listeners, counts the allocations of its
 * first and later frames, and then times it. MeasureBareClock scans a plain array of due times and
 * raises one event to as many listeners, which gives the yardstick for the time goal.
 */
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "game/weather/Weather.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

using namespace bench;
using namespace Zelk;

namespace {

constexpr int Timers = 1'000;
constexpr int Listeners = 1'000;
/// Far enough ahead that none falls due while it is measured.
constexpr std::int64_t FarAhead = 1'000'000'000;

struct Listener : engine::Object {
    void Tick(float seconds) { total += seconds; }

    float total = 0;
};

// The time is for one frame, while the counts cover several: ten for allocations and five for
// firstAllocations.
struct ClockCost {
    double seconds;
    std::size_t allocations;
    /// In the first frames, with the timers just added.
    std::size_t firstAllocations;
};

/// The world clock's advance of one frame, with timers that wait and characters that listen.
ClockCost MeasureClock()
{
    engine::test::FreshEngine engine;
    RegisterGameClasses();
    ResetGame();
    const Ref<SceneObject> object = engine::Scene::Create("Game");
    object->AddComponent<Weather>();
    WorldTime& clock = object->AddComponent<Game>()->worldTime();

    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < Listeners; ++i) {
        // The clock is given a raw pointer, so each listener has its own heap block: when the
        // vector grows, only the unique_ptrs move and the registered addresses stay valid.
        listeners.push_back(std::make_unique<Listener>());
        clock.OnTimer.Add(listeners.back().get(), &Listener::Tick);
    }
    for (int i = 0; i < Timers; ++i)
        clock.AddTimer(FarAhead + i, nullptr);
    const engine::test::AllocationCounter firstCounter;
    for (int frame = 0; frame < 5; ++frame)
        clock.UpdateTimers();
    const std::size_t firstAllocations = firstCounter.Count();

    // Counting comes before Measure, so nothing that Measure itself allocates gets into the
    // figure.
    const engine::test::AllocationCounter counter;
    for (int frame = 0; frame < 10; ++frame)
        clock.UpdateTimers();
    const std::size_t allocations = counter.Count();
    const double seconds = Measure([&clock] { clock.UpdateTimers(); });
    // The scene and the game are reset while the listeners still live; they are destroyed on
    // return, and the engine, declared first, goes last.
    engine::Scene::Reset();
    ResetGame();
    return {seconds, allocations, firstAllocations};
}

/// The least such an advance can cost: one look at each timer, and the tick raised to each listener.
double MeasureBareClock()
{
    std::vector<std::int64_t> dues(Timers, FarAhead);
    std::vector<std::unique_ptr<Listener>> listeners;
    Event<float> tick;
    for (int i = 0; i < Listeners; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        tick.Add(listeners.back().get(), &Listener::Tick);
    }
    std::int64_t now = 0;
    return Measure([&] {
        // From 0 it would take 1,000,000,000 calls to reach FarAhead, so due stays 0 in practice.
        // Handing it to DoNotOptimize keeps the compiler from dropping the scan.
        ++now;
        int due = 0;
        for (const std::int64_t time : dues)
            due += time <= now ? 1 : 0;
        benchmark::DoNotOptimize(due);
        tick.Raise(0.02f);
    });
}

} // namespace

GOALS(WorldTime)
{
    const ClockCost clock = MeasureClock();
    Goal("A frame of the world clock with 1,000 waiting timers and 1,000 listeners")
        .Seconds(clock.seconds)
        .AtMostTimes(1.5, "a bare look at each timer and the tick raised to each listener", MeasureBareClock());
    Goal("Allocations in ten such frames")
        .Count(static_cast<double>(clock.allocations))
        .Beside("the first five, with the timers just added", static_cast<double>(clock.firstAllocations))
        .AtMost(0);
}

#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "game/scripts/ScriptRunner.h"
#include "scenario/runtime/StateNode.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"
#include "support/Goal.h"

#include <fmt/format.h>

using namespace bench;
using namespace Zelk;

namespace {

int frame = 0;

/// Waits for a frame that never comes, as a node waits for a door to open.
class PatientNode final : public StateNode {
    void Start() override
    {
        _due = frame + 1'000'000;
        Wait();
    }

    void OnUpdate() override
    {
        if (frame >= _due)
            DoneAll();
    }

    int _due = 0;
};

/// A junction that starts as many patient nodes.
std::string ForkOf(int count)
{
    std::string children;
    std::string states;
    for (int i = 0; i < count; ++i) {
        children += fmt::format("{}\"w{}\"", i > 0 ? ", " : "", i);
        states += fmt::format(R"(, "w{}": {{"class": "PatientNode"}})", i);
    }
    return fmt::format(R"({{"entry": "fork", "states": {{"fork": {{"class": "DummyNode", "child": [{}]}}{}}}}})",
                       children, states);
}

/// A pass over 1,000 waiting nodes took 9 µs when the runner was built.
constexpr double RecordedPassSeconds = 9e-6;

struct PassCost {
    double seconds;
    std::size_t allocations;
    std::size_t firstAllocations;
};

PassCost MeasurePass(int waiting)
{
    engine::test::FreshEngine engine;
    test::FreshGame game;
    ClassCreator::Register<PatientNode>();
    Game::World()->PlayState(StateNode::LoadSequenceFromString(ForkOf(waiting)), engine::Scene::Create("Owner"), false);
    if (Game::World()->Scripts().RunningCount() != waiting)
        throw std::runtime_error("the nodes do not wait");

    const auto pass = [] {
        ++frame;
        Game::World()->UpdateStates();
    };
    const engine::test::AllocationCounter firstCounter;
    pass();
    const std::size_t firstAllocations = firstCounter.Count();
    const engine::test::AllocationCounter counter;
    pass();
    const std::size_t allocations = counter.Count();
    return {Measure(pass), allocations, firstAllocations};
}

} // namespace

GOALS(ScriptPass)
{
    const PassCost thousand = MeasurePass(1'000);
    const PassCost tenThousand = MeasurePass(10'000);

    Goal("Allocations in a pass over 1,000 waiting nodes")
        .Count(static_cast<double>(thousand.allocations))
        .Beside("the first pass, which starts them", static_cast<double>(thousand.firstAllocations))
        .AtMost(0);
    Goal("A pass over 1,000 waiting nodes")
        .Seconds(thousand.seconds)
        .Beside("the figure recorded when the pass was built", RecordedPassSeconds)
        .AtMost(100e-6);
    // Ten times the nodes no longer fit the caches, so each costs up to twice as much, and more on a busy machine;
    // a pass that grew with the square of its nodes would take a hundred times as long.
    Goal("A pass over 10,000 waiting nodes")
        .Seconds(tenThousand.seconds)
        .AtMostTimes(30, "1,000 of them", thousand.seconds);
}

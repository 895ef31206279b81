#include "engine/scene/Scene.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

using namespace bench;
using namespace engine;

namespace {

constexpr int Population = 10'000;

class Counting : public Component {
    void Update() override { ++_count; }

    int _count = 0;
};

class Idle : public Component {};

struct Steppable {
    virtual ~Steppable() = default;
    virtual void Step() = 0;
};

struct BareCounter : Steppable {
    void Step() override { ++count; }

    int count = 0;
};

struct FrameCost {
    double seconds;
    std::size_t allocations;
};

template<class T>
FrameCost MeasureFrame(int count)
{
    test::FreshEngine engine;
    for (int i = 0; i < count; ++i)
        Scene::Create("Object")->AddComponent<T>();
    engine.RunFrames(2);

    const test::AllocationCounter counter;
    engine.RunFrames(10);
    const std::size_t allocations = counter.Count();
    return {Measure([&] { engine.RunFrames(1); }), allocations};
}

double MeasureBareLoop()
{
    std::vector<std::unique_ptr<Steppable>> objects;
    for (int i = 0; i < Population; ++i)
        objects.push_back(std::make_unique<BareCounter>());
    return Measure([&] {
        for (const std::unique_ptr<Steppable>& object : objects) {
            // Hides the class from the compiler, so that the call stays virtual.
            Steppable* opaque = object.get();
            void (Steppable::*step)() = &Steppable::Step;
            benchmark::DoNotOptimize(step);
            (opaque->*step)();
        }
    });
}

} // namespace

GOALS(Frame)
{
    const FrameCost busy = MeasureFrame<Counting>(Population);
    Goal("A frame of 10,000 updating components")
        .Seconds(busy.seconds)
        .AtMostTimes(3, "bare virtual calls", MeasureBareLoop());
    Goal("Allocations in ten such frames").Count(static_cast<double>(busy.allocations)).AtMost(0);
    Goal("A frame of 40,000")
        .Seconds(MeasureFrame<Counting>(4 * Population).seconds)
        .AtMostTimes(4.5, "10,000", busy.seconds);
    Goal("A frame of 10,000 components without an update")
        .Seconds(MeasureFrame<Idle>(Population).seconds)
        .AtMostTimes(1.2, "an empty scene", MeasureFrame<Idle>(0).seconds);
}

/*
 * Measures what a frame of the engine costs when thousands of components are updated, when four
 * times as many are, and when the components have no update at all. A crowd makes all its groups
 * at the start and switches them on and off, so scenes of different sizes are compared within one
 * engine. The frames are handed out as callables and measured by turns with a baseline: a plain
 * loop of virtual calls, a smaller crowd or a scene with nothing active. Frames that switch groups
 * are kept apart from the steady ones, whose allocations must be zero.
 */
#include "engine/scene/Scene.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace bench;
using namespace engine;

namespace {

constexpr int Population = 10'000;

class Counting : public Component {
    void Update() override { ++_count; }

    int _count = 0;
};

// Overrides no Update, so a crowd of these shows what components cost by merely being there.
class Idle : public Component {};

// The least that an update can be: one virtual call through a pointer, with no engine around it.
struct Steppable {
    virtual ~Steppable() = default;
    virtual void Step() = 0;
};

struct BareCounter : Steppable {
    void Step() override { ++count; }

    int count = 0;
};

/// Four groups of 10,000 objects with a component each. Only active groups are updated.
template<class T>
class Crowd {
public:
    Crowd()
    {
        for (Ref<SceneObject>& group : _groups) {
            group = Scene::Create("Group");
            for (int i = 0; i < Population; ++i)
                Scene::Create("Object", group)->template AddComponent<T>();
        }
        // Lets the new objects go through their first frames before anything is measured.
        _engine.RunFrames(2);
    }

    /// A frame with the first `count` groups active.
    std::function<void()> Frame(std::size_t count)
    {
        // The callable keeps a pointer to this crowd and must not outlive it.
        return [this, count] {
            // Two callables with different counts may take turns on one crowd, so each checks
            // whether the other has switched the groups since.
            if (count != _active)
                Activate(count);
            _engine.RunFrames(1);
        };
    }

    struct Allocations {
        std::size_t firstFrames;
        std::size_t laterFrames;
    };

    /// In the two frames after the groups are switched, and in ten after those.
    Allocations AllocationsInTenFrames(std::size_t count)
    {
        const test::AllocationCounter first;
        // Switching falls under the first counter, so that the later one sees ten steady frames.
        Activate(count);
        _engine.RunFrames(2);
        const std::size_t firstFrames = first.Count();
        const test::AllocationCounter later;
        _engine.RunFrames(10);
        return {firstFrames, later.Count()};
    }

    static constexpr std::size_t GroupCount = 4;

private:
    // Done within the first frame of a measurement only, whose round is then not the best one.
    void Activate(std::size_t count)
    {
        // With a count of 1, group 0 is active and groups 1 to 3 are not; with 0, none is.
        for (std::size_t i = 0; i < GroupCount; ++i)
            _groups[i]->SetActive(i < count);
        _active = count;
        _engine.RunFrames(1);
    }

    // Declared before the groups, so it is made first and destroyed after the references to its
    // objects.
    test::FreshEngine _engine;
    std::array<Ref<SceneObject>, GroupCount> _groups;
    // New groups start active, so the first Frame(1) does switch, while Frame(4) on a new crowd
    // would not.
    std::size_t _active = GroupCount;
};

// Holds the vector by reference, so the caller must keep it alive as long as the callable.
std::function<void()> BareLoop(std::vector<std::unique_ptr<Steppable>>& objects)
{
    return [&objects] {
        for (const std::unique_ptr<Steppable>& object : objects) {
            // Hides the class from the compiler, so that the call stays virtual.
            Steppable* opaque = object.get();
            void (Steppable::*step)() = &Steppable::Step;
            benchmark::DoNotOptimize(step);
            (opaque->*step)();
        }
    };
}

} // namespace

GOALS(Frame)
{
    std::vector<std::unique_ptr<Steppable>> bare;
    bare.reserve(Population);
    for (int i = 0; i < Population; ++i)
        bare.push_back(std::make_unique<BareCounter>());

    {
        Crowd<Counting> busy;
        const Comparison calls = MeasureByTurns(busy.Frame(1), BareLoop(bare));
        Goal("A frame of 10,000 updating components")
            .Seconds(calls.figure)
            .AtMostTimes(3, "bare virtual calls", calls.baseline);
        const auto allocations = busy.AllocationsInTenFrames(1);
        Goal("Allocations in ten such frames")
            .Count(static_cast<double>(allocations.laterFrames))
            .Beside("those of the frames that switch the groups", static_cast<double>(allocations.firstFrames))
            .AtMost(0);
        const Comparison growth = MeasureByTurns(busy.Frame(Crowd<Counting>::GroupCount), busy.Frame(1));
        // Four times the components may take 4.5 times as long, an eighth more than linear growth.
        Goal("A frame of 40,000").Seconds(growth.figure).AtMostTimes(4.5, "10,000", growth.baseline);
    }
    {
        // The block above has ended, and the busy crowd's engine with it, before this crowd makes
        // its own.
        Crowd<Idle> idle;
        const Comparison idleFrame = MeasureByTurns(idle.Frame(1), idle.Frame(0));
        Goal("A frame of 10,000 components without an update")
            .Seconds(idleFrame.figure)
            .AtMostTimes(1.2, "an empty scene", idleFrame.baseline);
    }
}

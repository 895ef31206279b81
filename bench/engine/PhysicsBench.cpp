/*
 * Checks that a physics step and a picking ray hardly slow down as motionless crates multiply. The
 * same walker and the same ray are measured among 100 crates and among 10,000, each time in a
 * fresh engine, and the costs are compared.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench;
using namespace engine;

constexpr int CratesInARow = 100;

struct Costs {
    double step;
    double ray;
};

Costs MeasureAmong(int crates)
{
    test::FreshEngine game;
    for (int i = 0; i < crates; ++i) {
        const Ref<SceneObject> crate = Scene::Create("Crate");
        // Fills rows along x, 3 apart: crate 250 stands at x = 50 * 3 = 150 and z = 2 * 3 = 6.
        crate->GetTransform().SetPosition({i % CratesInARow * 3, 0, i / CratesInARow * 3});
        crate->AddComponent<BoxCollider>();
    }
    const Ref<SceneObject> walker =
        game.Build(R"({"components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}})");
    game.RunFrames();

    int frame = 0;
    const auto walk = [&] {
        // Moves 0.1 along x before each step, so no step finds the walker at rest, and returns to
        // 0 at every thousandth.
        walker->GetTransform().SetPosition({++frame % 1000 * 0.1f, 0, 0});
        StepPhysics();
    };
    // From a height of 40 the ray comes down to y = 0 at x = 150, z = 0, where crate 50 stands in
    // both scenes.
    const auto pick = [] { benchmark::DoNotOptimize(Physics::Raycast({{150, 40, -30}, {0, -40, 30}})); };
    return {Measure(walk), Measure(pick)};
}

} // namespace

GOALS(StaticColliders)
{
    const Costs few = MeasureAmong(100);
    const Costs many = MeasureAmong(10'000);
    Goal("A physics step, one walker among 10,000 crates").Seconds(many.step).AtMostTimes(3, "among 100", few.step);
    Goal("A picking ray among 10,000 crates").Seconds(many.ray).AtMostTimes(3, "among 100", few.ray);
}

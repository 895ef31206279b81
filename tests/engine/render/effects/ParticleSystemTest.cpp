/*
 * Checks how particles are emitted, move, collide and end, by reading the live particles and not
 * by drawing. Systems are built from JSON, then moved on either by direct calls to Simulate or by
 * running the whole scene, which wind, colliders and self-removal need. HitCounter sits on the
 * emitter's own object to be told of collisions.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace engine::test {
namespace {

class HitCounter : public Component, public IParticleCollisionListener {
public:
    void OnParticleCollision(SceneObject& other) override { hits.push_back(other.Name()); }

    std::vector<std::string> hits;
};

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> Emitter(const std::string& fields)
    {
        // The fields land inside the component's braces, so callers pass bare JSON members without
        // braces around them.
        return Build(R"({"components": {"ParticleSystem": {)" + fields + "}}}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsWhateverTheFrameTimeAndLeavesTheGamesDiceAlone)
{
    const Random::State dice = Random::GetState();
    for (const int steps : {1, 5, 200}) {
        const auto system = Emitter(R"("rate": 10, "bursts": [[0, 3], [0.5, 100]], "lifetime": 99, "spread": 40)");
        for (int i = 0; i < steps; ++i)
            system->Simulate(2.25f / static_cast<float>(steps));
        // In 2.25 seconds the rate gives 22.5, of which 22 are whole. The one-second cycle starts
        // at 0, 1 and 2 for three bursts of 3, and passes its middle at 0.5 and 1.5 for two of
        // 100: 231 in all, however the time is cut up.
        EXPECT_EQ(system->Particles().size(), 22 + 3 * 3 + 2 * 100);

        system->SetEmissionEnabled(false);
        system->Simulate(5);
        EXPECT_EQ(system->Particles().size(), 231);
    }
    // The spread is random, but it must not draw from the shared generator, or effects would
    // change the game's own rolls.
    EXPECT_EQ(Random::GetState(), dice);
}

TEST_F(ParticleSystemTest, AOneShotDriftsFallsAndThenRemovesItself)
{
    // The quarter turn points the wind along +x, apart from gravity's pull along y, which after
    // one second comes to about half of 9.8.
    Build(R"({"rotation": [0, 90, 0], "components": {"WindZone": {"windMain": 0.5}}})");
    const auto system = Emitter(
        R"("loop": false, "destroyWhenDone": true, "bursts": [[0, 1]], "lifetime": 2, "gravity": 1, "wind": 1)");
    RunSeconds(1);
    EXPECT_NEAR(system->Particles()[0].position.x, 5, 0.15f);
    EXPECT_NEAR(system->Particles()[0].position.y, -4.9f, 0.2f);
    RunSeconds(1.1f);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, RainFollowsItsShapeAndStopsAtRoofs)
{
    const auto roof = Build(R"({"position": [200, 8, 100], "components": {"BoxCollider": {"size": [30, 0.1, 30]}}})");
    const auto rain = Build(R"({"template": "Particles/Rain"})")->GetComponent<ParticleSystem>();
    rain->shapePosition = {200, 100, 0};
    const auto dropsIndoors = [&] {
        RunSeconds(1.5f);
        return std::ranges::count_if(rain->Particles(), [](const Particle& drop) {
            // The box reaches up to y = 7.5, just short of the roof's underside at 7.95, so it
            // counts what got through.
            return Bounds::FromSize({200, 0, 100}, {30, 15, 30}).Contains(drop.position);
        });
    };

    EXPECT_GT(dropsIndoors(), 20);
    // The roof has stood there from the start without effect: these drops heed a collider only
    // once it is given to the system. Destroying it later must let the rain through again,
    // although its slot was never cleared.
    rain->SetTriggerCollider(5, roof->GetComponent<Collider>());
    EXPECT_EQ(dropsIndoors(), 0);
    DestroyImmediate(roof);
    EXPECT_GT(dropsIndoors(), 20);
}

TEST_F(ParticleSystemTest, BouncesAndTellsItsObjectUntilItRests)
{
    Build(R"({"name": "Floor", "position": [0, -3, 0], "components": {"BoxCollider": {"size": [9, 2, 9]}}})");
    const auto system = Emitter(
        R"("loop": false, "bursts": [[0, 1]], "lifetime": 9, "gravity": 1, "collidesWith": "All", "bounce": 0.5)");
    const auto counter = system->GetSceneObject().AddComponent<HitCounter>();
    // The floor's top is at y = -2, a fall of about 0.64 seconds. At 0.8 the particle has hit once
    // and is on its way up, with the next hit due at about 1.28.
    RunSeconds(0.8f);
    EXPECT_THAT(counter->hits, testing::ElementsAre("Floor"));
    EXPECT_GT(system->Particles()[0].velocity.y, 0);

    RunSeconds(3);
    // Hits from the dying bounces are dropped here, since a particle at rest on the floor must
    // report no more of them.
    counter->hits.clear();
    RunSeconds(2);
    EXPECT_THAT(counter->hits, testing::IsEmpty());
    EXPECT_NEAR(system->Particles()[0].position.y, -2, 0.05f);
}

} // namespace
} // namespace engine::test

/*
 * Times one advance of a crowd of animated people, alone and then together with reading where
 * their hands are. The crowd is built once, on its own fresh engine, and both measurements run on
 * it one after the other, so the second goes on from the poses that the first left.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scene/SceneModule.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr int CrowdSize = 100;

class Crowd : public test::FreshEngine {
public:
    /// Every other person walks.
    Crowd()
    {
        // The controller's states carry the scripts of characters.
        Zelk::RegisterSceneClasses();
        // Loaded once before the loop, so that the whole crowd shares one model and one
        // controller.
        const auto model = Assets::Load<Template>("Models/Characters/Male/Male");
        const auto controller = Assets::Load<AnimatorController>("Models/Characters/Male/MaleAnimTree");
        for (int i = 0; i < CrowdSize; ++i) {
            const Ref<SceneObject> person = Instantiate(*model);
            const Ref<Animator> animator = person->AddComponent<Animator>();
            animator->SetController(controller);
            animator->SetBool("HasPath", i % 2 == 0);
            // Person 0 gets a path and speed 3, person 1 neither, so 50 of the 100 walk.
            animator->SetFloat("Speed", i % 2 == 0 ? 3.0f : 0.0f);
            hands.push_back(person->FindDescendant("WeaponLink"));
        }
        RunSeconds(1);
    }

    std::vector<Ref<SceneObject>> hands;
};

} // namespace

GOALS(Animators)
{
    using namespace bench;
    const Crowd crowd;
    const auto advanceAndPose = [&] {
        Animator::AdvanceAll();
        // Nothing uses the positions; without DoNotOptimize the compiler could drop the reads.
        for (const Ref<SceneObject>& hand : crowd.hands)
            benchmark::DoNotOptimize(hand->GetTransform().Position());
    };
    // The limit of 0.2 ms comes to 2 microseconds a person.
    Goal("Advancing 100 undrawn animators")
        .Seconds(Measure(Animator::AdvanceAll))
        .Beside("advancing them and posing their hands, as a drawn frame does", Measure(advanceAndPose))
        .AtMost(0.2e-3);
}

} // namespace engine

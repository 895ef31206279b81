/*
 * Moves the hero in and out of exit triggers and checks which level each kind of exit asks for. A
 * test builds an exit from JSON around the origin, sets the hero's position, lets time run and
 * reads the names collected from PrepareNextLevel. The plain exit fires after a delay even if the
 * hero has left, while the random and the film exit need him to stay. A random draw can be kept on
 * an entity in the scene or repeated through a seed kept on the hero.
 */
#include "game/exits/LevelExits.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Behavior.h"
#include "foundation/events/GlobalEvents.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vector3 Inside{0, 0, 0};
// An exit's box of size 4 reaches 2 from the origin, so 30 is clear of it, as is the EnterPoint of
// the levels at 50.
constexpr Vector3 Outside{30, 0, 0};

class LevelExitsTest : public test::GameTest {
protected:
    LevelExitsTest()
    {
        for (const std::string_view level : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
            WriteContent(fmt::format("Levels/{}/Level.template.json", level),
                         R"({"children": [{"name": "EnterPoint", "position": [50, 0, 0]}]})");
            WriteContent(fmt::format("Levels/{}/Entities.json", level), "[]");
        }
        GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
            this, [this](const GlobalEvents::PrepareNextLevel& next) { requests.push_back(next.levelName); });
        // The hero starts outside, so an exit built later does not catch him before the test walks
        // him in.
        hero->GetSceneObject().GetTransform().SetPosition(Outside);
        hero->SetEntity(MakeShared<Behavior>());
        const Ref<PlayerControl> control = hero->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(hero);
        Game::World()->SetPlayer(control);
    }

    // The argument is a piece of JSON, a component's name with its settings, spliced in after the
    // collider. The trigger box is what notices the hero.
    Ref<SceneObject> Exit(std::string_view components)
    {
        return Build(
            fmt::format(R"({{"components": {{"BoxCollider": {{"isTrigger": true, "size": 4}}, {}}}}})", components));
    }

    void Walk(const Vector3& to, float seconds)
    {
        hero->GetTransform().SetPosition(to);
        RunSeconds(seconds);
    }

    // Built as a member initializer, so the hero exists before the constructor's body moves him
    // and makes him the player.
    Ref<CharacterComponent> hero =
        Build(R"({"name": "Hero", "components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}})")
            ->AddComponent<CharacterComponent>();
    std::vector<std::string> requests;
};

TEST_F(LevelExitsTest, APlainExitFiresEvenWhenThePlayerStepsOutAtOnce)
{
    Exit(R"("LevelOut": {"LevelPath": "A"})");
    Walk(Inside, 0.1f);
    // By now 0.4 seconds have passed since he entered and nothing is asked; the 0.2 seconds below
    // bring the request, although he is already outside.
    Walk(Outside, 0.3f);
    EXPECT_THAT(requests, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(requests, ElementsAre("A"));
    RunSeconds(1);
    EXPECT_THAT(requests, ElementsAre("A")) << "it asks once";
}

TEST_F(LevelExitsTest, OthersThanThePlayerAreIgnored)
{
    Exit(R"("LevelOut": {"LevelPath": "A"})");
    // The same body walks in, but it no longer belongs to the player.
    Game::World()->SetPlayer(nullptr);
    Walk(Inside, 1);
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(LevelExitsTest, ARandomExitNeedsHalfASecondAndRemembersItsDraw)
{
    // The exit does not name an entity for its memory, and its draw is read back from the one on
    // Z_1.
    const Ref<SceneObject> memory = engine::Scene::Create("Z_1");
    const Ref<EntityComponent> holder = memory->AddComponent<EntityComponent>();
    holder->SetEntity(MakeShared<Behavior>());
    Exit(R"("LevelRandomOut": {"LevelPath": ["A", "B", "C", "D"]})");

    Walk(Inside, 0.3f);
    Walk(Outside, 0.5f);
    EXPECT_THAT(requests, IsEmpty()) << "a short visit does not count";

    hero->GetTransform().SetPosition(Inside);
    // Stops at the first request, because the switch that follows may replace the scene holding
    // the remembered draw.
    for (int frame = 0; frame < 100 && requests.empty(); ++frame)
        RunFrames(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(holder->GetEntity()->GetValue(LevelRandomOut::RandomLevelKeyword), requests[0]);
}

TEST_F(LevelExitsTest, ARememberedDrawDecidesLaterVisits)
{
    const Ref<SceneObject> memory = engine::Scene::Create("Z_1");
    memory->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    // "C" is not in this exit's list, so it can come only from memory and not from a new draw.
    memory->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue(LevelRandomOut::RandomLevelKeyword, "C");
    Exit(R"("LevelRandomOut": {"LevelPath": ["A", "B"]})");
    Walk(Inside, 0.6f);
    EXPECT_THAT(requests, ElementsAre("C"));
}

TEST_F(LevelExitsTest, ASeedKeywordDrawsTheSameLevelEveryTime)
{
    hero->GetEntity()->AddKeyValue("__TRIP", "1234");
    Exit(R"("LevelRandomOut": {"LevelPath": ["A", "B", "C", "D", "E", "F", "G", "H"], "LevelEntity": "",
            "RandomSeedName": "__TRIP"})");
    for (int visit = 0; visit < 5; ++visit) {
        // The shared generator is seeded differently on each visit, so equal results must come
        // from the hero's keyword.
        Random::Seed(visit);
        Walk(Inside, 0.6f);
        Walk(Outside, 0.1f);
    }
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_THAT(requests, testing::Each(requests[0]));

    // The exit still draws a level and asks for it; which one is left open.
    hero->GetEntity()->AddKeyValue("__TRIP", "north");
    Walk(Inside, 0.6f);
    EXPECT_EQ(requests.size(), 6u) << "a seed that is no number is passed over";
}

TEST_F(LevelExitsTest, AFilmExitFiresOnceAVisit)
{
    // With films off the exit asks for the switch at once, as after a film.
    VideoPlayerSettings::SetVideoEnable(false);
    const Ref<SceneObject> exit = Exit(R"("CutSceneLevelOut": {"CutScene": "Intro", "LevelPath": "B"})");
    Walk(Inside, 0.3f);
    Walk(Outside, 0.3f);
    EXPECT_THAT(requests, IsEmpty());
    // The first visit of 0.3 seconds was too short and left the exit armed. This one fires, after
    // which the component is disabled, so the third visit adds nothing.
    Walk(Inside, 0.6f);
    Walk(Outside, 0.1f);
    Walk(Inside, 0.6f);
    EXPECT_THAT(requests, ElementsAre("B"));
    EXPECT_FALSE(exit->GetComponent<CutSceneLevelOut>()->Enabled());
}

} // namespace

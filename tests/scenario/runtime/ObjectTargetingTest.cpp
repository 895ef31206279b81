/*
 * Checks how script nodes turn the names in their keys into scene objects: the owner when no name
 * is given, otherwise a path, a relative name or a variable in dollar signs. Tests of a single
 * object play a node with two children and read from `trail` which one ran. Tests of several
 * objects play GathererNode, which passes what it found back through `gathered`. The fixture
 * builds the small scene that the tables of names refer to.
 */
#include "combat/control/PlayerControl.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/GameUtils.h"
#include "scenario/ScriptTest.h"
#include "scene/character/CharacterComponent.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::IsEmpty;
using Zelk::test::trail;

namespace {

// The gathering node is made from its class name in the graph, so a test cannot hand it a list of
// its own and shares this one instead. The fixture clears it before and after each test.
std::vector<Ref<SceneObject>> gathered;

/// Adds what its key names to `gathered`.
class GathererNode final : public FindMultipleObjectsNode {
    void Start() override { GetObjects(gathered); }
};

class ObjectTargetingTest : public test::ScriptTest {
protected:
    ObjectTargetingTest()
    {
        // Registering comes before any graph is played, because graphs name the node by its class.
        ClassCreator::Register<GathererNode>();
        gathered.clear();
        Build(R"({"name": "Guard", "children": [{"name": "OldKey", "active": false}, {"name": "Belt",
                  "children": [{"name": "Knife"}]}]})");
        engine::Scene::Create("Guard.sleep");
    }
    ~ObjectTargetingTest() override { gathered.clear(); }
};

TEST_F(ObjectTargetingTest, ObjectTestsFollowTheNameRules)
{
    // A leading slash in siblingName matches the end of a direct child's name: "/Key" finds
    // OldKey, "/Old" does not, and "/Knife" does not reach down into Belt. Without the slash it is
    // a path from the object. OldKey is inactive and is found all the same.
    const std::pair<std::string, std::string> tests[] = {
        {R"("ObjectCheckNode")", "y"},
        {R"("ObjectCheckNode", "objectName": "")", "y"},
        {R"("ObjectCheckNode", "objectName": "OldKey")", "y"},
        {R"("ObjectCheckNode", "objectName": "Guard/Belt/Knife")", "y"},
        {R"("ObjectCheckNode", "objectName": "Nobody")", "n"},
        {R"("ObjectCheckNode", "objectName": "Guard", "relativeName": "sleep")", "y"},
        {R"("ObjectCheckNode", "objectName": "Guard", "relativeName": "")", "n"},
        {R"("ObjectCheckNode", "objectName": "Nobody", "relativeName": "sleep")", "n"},
        {R"("ObjectHasSiblingNode")", "n"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard")", "y"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "OldKey")", "y"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "Belt/Knife")", "y"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "Knife")", "n"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "Purse")", "n"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "/Key")", "y"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "/Old")", "n"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "/Knife")", "n"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "relativeName": "sleep")", "n"},
    };
    for (const auto& [keys, expected] : tests) {
        // The first child runs when the test holds and the second when it fails. The table's text
        // starts with the class name and may go on with more keys, so it is pasted in right after
        // "class".
        Play(R"({"test": {"child": ["y", "n"], "class": )" + keys +
                 R"(}, "y": {"class": "ActorNode"}, "n": {"class": "ActorNode"}})",
             owner);
        EXPECT_EQ(std::exchange(trail, ""), expected) << keys;
    }
}

TEST_F(ObjectTargetingTest, SeveralObjectsAreGatheredByTheSameNames)
{
    const Ref<SceneObject> guard = engine::Scene::Find("Guard");
    const std::pair<std::string, std::vector<Ref<SceneObject>>> tests[] = {
        {R"({})", {owner}},
        {R"({"objectName": ""})", {owner}},
        {R"({"objectName": "Guard"})", {guard}},
        {R"({"objectName": "Nobody"})", {}},
    };
    for (const auto& [keys, expected] : tests) {
        // The list starts with the guard to show that gathering appends. For "Guard" the result
        // holds the guard twice, so duplicates are kept.
        gathered = {guard};
        Json states;
        states.Set("g", Json::Parse(keys)).Set("class", "GathererNode");
        Play(states.ToString(), owner);
        std::vector<Ref<SceneObject>> wanted{guard};
        wanted.insert(wanted.end(), expected.begin(), expected.end());
        EXPECT_EQ(gathered, wanted) << keys;
    }
}

TEST_F(ObjectTargetingTest, VariablesNameObjectsThroughTheOwnersKeywords)
{
    const Ref<SceneObject> sentry = Build(R"({"name": "Camp", "children": [{"name": "Sentry",
        "components": {"EntityComponent": {}}}]})")
                                        ->Find("Sentry");
    const Ref<EntityComponent> storage = sentry->GetComponent<EntityComponent>();
    storage->SetEntity(MakeShared<Behavior>());
    storage->GetEntity()->AddKeyValue("target", "Guard");
    const Ref<SceneObject> guard = engine::Scene::Find("Guard");
    // This namesake at the root is what "$SELF$" finds, although the graph's owner is the Sentry
    // inside Camp: the variable gives a name, which is then looked up in the scene.
    const Ref<SceneObject> rootSentry = engine::Scene::Create("Sentry");
    engine::Scene::Create(std::string(GameUtils::TeamMarker));
    const Ref<SceneObject> player = engine::Scene::Create("Player");
    const Ref<PlayerControl> control = player->AddComponent<PlayerControl>();
    control->SetCharacterComponent(player->AddComponent<CharacterComponent>());
    Game::World()->SetPlayer(control);
    // The stranger is a character too, but not of the team, so "$TEAM$" must leave it out.
    engine::Scene::Create("Stranger")->AddComponent<CharacterComponent>();

    const std::pair<std::string, std::vector<Ref<SceneObject>>> tests[] = {
        {"$target$", {guard}}, {"$target$/Belt", {guard->Find("Belt")}}, {"$SELF$", {rootSentry}}, {"$missing$", {}},
        {"$TEAM$", {player}},
    };
    for (const auto& [name, expected] : tests) {
        gathered.clear();
        Json states;
        states.Edit("g").Set("class", "GathererNode");
        states.Edit("g").Set("objectName", name);
        Play(states.ToString(), sentry);
        EXPECT_EQ(gathered, expected) << name;
    }
}

} // namespace

// Any text, as a graph: it loads, or it is refused with a logged error. One that loads runs for a few frames without
// failing, and each of its nodes writes back exactly the keys that it read.

#include "scenario/runtime/Graph.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "scenario/runtime/CacheGameData.h"
#include "scenario/runtime/FindObjectNode.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"

#include <cstdint>
#include <cstdlib>

using namespace Zelk;

namespace {

constexpr int FramesPlayed = 4;
/// Each node is built anew for its check, so the checks of large graphs are left to the smaller ones.
constexpr std::size_t NodesChecked = 32;

/// Screens that wait for an answer, as a slot to answer with.
std::vector<std::pair<Action<int>, int>> questions;

/// Has a key of every kind, and ends in every way that a node can, as they say.
class FuzzNode final : public FindObjectNode {
    NESTED_NAMED_ENUM(Ending, Now, NextPoll, Child, Stop, Hold, Ask, StopAll, StopOwner);
    NESTED_NAMED_ENUM(Naming, Plain, Labelled);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("ending", ending)
            .WhenPresent("slot", slot)
            .WhenPresent("polls", polls)
            .Always("since", since)
            .WhenPresent("loud", loud)
            .Always("scale", scale)
            .Selects("label", label, naming, Naming::Plain, Naming::Labelled);
    }

    void Start() override
    {
        GetObject();
        switch (ending) {
        case Ending::Now:
            DoneAll(false);
            break;
        case Ending::NextPoll:
            DoneAll(true);
            break;
        case Ending::Child:
            Done(slot);
            break;
        case Ending::Stop:
            Cancel();
            break;
        case Ending::Hold:
            Wait();
            break;
        case Ending::Ask:
            questions.emplace_back(Action<int>(SharedFrom(this), &FuzzNode::Done), slot);
            Cancel();
            break;
        case Ending::StopAll:
            Game::World()->StopStates();
            Wait();
            break;
        case Ending::StopOwner:
            if (const Ref<SceneObject> object = GetObject())
                Game::World()->StopState(*object);
            Wait();
            break;
        }
        _pollsLeft = polls;
    }

    void OnUpdate() override
    {
        if (Result == Waiting && --_pollsLeft < 0)
            Done(slot);
    }

    Ending ending = Ending::Now;
    Naming naming = Naming::Plain;
    int slot = 0;
    int polls = 1;
    std::int64_t since = 0;
    bool loud = false;
    float scale = 0;
    std::string label;
    int _pollsLeft = 0;
};

struct Stage {
    Stage()
    {
        ClassCreator::Register<FuzzNode>();
        engine.WriteContent("Scripts/Loop.json", R"({"entry": "a", "states": {
            "a": {"class": "FuzzNode", "ending": "Hold", "child": ["b"]},
            "b": {"class": "PlayStateNode", "script": "Scripts/Loop"}}})");
        engine.Build(R"({"name": "Guard", "children": [{"name": "Key"}, {"name": "OldKey", "active": false}]})");
        engine::Scene::Create("Guard.sleep");
    }

    engine::test::FreshEngine engine;
    test::FreshGame game;
    Ref<SceneObject> owner = engine::Scene::Create("Owner");
};

/// Writing a node's keys and reading them into a new node of its class must give the same keys.
void CheckKeys(const Json& document)
{
    std::size_t checked = 0;
    for (const auto& [id, state] : document["states"].Members()) {
        if (++checked > NodesChecked)
            return;
        const Shared<StateNode> node = StateNode::LoadSequence(document, id);
        Json written;
        node->Serialize(written);

        const std::unique_ptr<StateNode> copy = ClassCreator::Create<StateNode>(state["class"].AsString());
        copy->Deserialize(written);
        Json rewritten;
        copy->Serialize(rewritten);
        if (rewritten != written)
            std::abort();
    }
}

void Play(const Shared<StateNode>& root, const Ref<SceneObject>& owner)
{
    Game::World()->PlayState(root, owner, false);
    for (int frame = 0; frame < FramesPlayed; ++frame) {
        for (auto& [answer, slot] : std::exchange(questions, {}))
            answer(slot);
        Game::World()->UpdateStates();
    }
}

void Forget()
{
    questions.clear();
    Game::World()->StopStates();
    Game::World()->UpdateStates();
    Graph::ClearTextCache();
    CacheGameData::Reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Stage stage;
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const Shared<StateNode> root = StateNode::LoadSequenceFromString(text, "Fuzzed")) {
        CheckKeys(Json::Parse(text));
        Play(root, stage.owner);
    }
    stage.engine.TakeErrors();
    stage.engine.TakeWarnings();
    Forget();
    return 0;
}

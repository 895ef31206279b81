#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "game/scripts/ScriptRunner.h"
#include "scenario/runtime/FindObjectNode.h"
#include "support/GameTest.h"

#include <map>

namespace Zelk::test {

/// What the actors did, in order: each writes its id when it starts.
inline std::string trail;
/// Polls and cancels by node id.
inline std::map<std::string, int> updates;
inline std::map<std::string, int> cancels;
/// The screen that the last asking actor waits for.
inline Action<int> answer;

/// Ends as its key "act" says.
class ActorNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(Act, Pass, Delay, Hang, Pick, Polls, Quit, Ask, StopAll, Need);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("act", act).WhenPresent("slot", slot);
    }

private:
    void Start() override
    {
        trail += Id();
        switch (act) {
        case Act::Pass:
        case Act::Quit:
            break;
        case Act::Delay:
            DoneAll(true);
            break;
        case Act::Hang:
            Wait();
            break;
        case Act::Pick:
            Done(slot);
            break;
        case Act::Polls:
            _polls = 0;
            Wait();
            break;
        case Act::Ask:
            answer = {SharedFrom(this), &ActorNode::Done};
            Cancel();
            break;
        case Act::StopAll:
            Game::World()->StopStates();
            Wait();
            break;
        case Act::Need:
            RequireObject();
            break;
        }
    }

    void OnUpdate() override
    {
        ++updates[Id()];
        if (act == Act::Quit)
            Cancel();
        if (act == Act::Polls && ++_polls >= slot)
            DoneAll();
    }

    void OnCancel() override { ++cancels[Id()]; }

    Act act = Act::Pass;
    int slot = 0;
    int _polls = 0;
};

class ScriptTest : public GameTest {
protected:
    ScriptTest()
    {
        ClassCreator::Register<ActorNode>();
        trail.clear();
        updates.clear();
        cancels.clear();
    }
    ~ScriptTest() override { answer = nullptr; }

    /// Each actor is its id, its act and the ids of its children, which are single letters. The first one starts, for
    /// `owner`.
    void PlayActors(std::initializer_list<std::array<std::string, 3>> actors, bool delayed = false)
    {
        Game::World()->PlayState(LoadActors(actors), owner, delayed);
    }

    static Shared<StateNode> LoadActors(std::initializer_list<std::array<std::string, 3>> actors)
    {
        Json document;
        Json& states = document.Edit("states");
        for (const auto& [id, act, children] : actors) {
            Json& state = states.Edit(id);
            state.Set("class", "ActorNode");
            // "Pick2" picks the child in slot 2, and "Polls2" ends at its second poll.
            const std::size_t digits = act.find_first_of("-0123456789");
            state.Set("act", act.substr(0, digits));
            if (digits != std::string::npos)
                state.Set("slot", act.substr(digits));
            state.Set("objectName", "Nobody");
            for (const char child : children)
                state.Edit("child").Add(std::string(1, child));
        }
        document.Set("entry", states.Members().front().key);
        return StateNode::LoadSequenceFromString(document.ToString(), "Actors");
    }

    static void Pass() { Game::World()->UpdateStates(); }
    static int Running() { return Game::World()->Scripts().RunningCount(); }

    Ref<SceneObject> owner = engine::Scene::Create("Owner");
};

} // namespace Zelk::test

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "scenario/runtime/StateNode.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <map>

namespace Zelk::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// Keys without which a node cannot be read, by class: choices, which must be there. Every other node is read from
/// nothing.
const std::map<std::string, std::string, std::less<>> requiredKeys = {
    {"AttackNode", R"({"slot": "Current", "shotmode": "Single"})"},
    {"BuildFormationsNode", R"({"formation": "RandomInCircle"})"},
    {"CanAttackNode", R"({"slot": "Primary", "shotmode": "Single"})"},
    {"CharacterAddResultsNode", R"({"data": "JoinTime"})"},
    {"CharacterCapsNode", R"({"caps": "None"})"},
    {"CharacterStunNode", R"({"stunMode": "ResetStunLeft"})"},
    {"CharacterSwitchShotModeNode", R"({"shotmode": "Single"})"},
    {"CompareTimeDateNode", R"({"modeStart": "Minute"})"},
    {"FindAttackPositionNode", R"({"slot": "Current", "shotmode": "Single"})"},
    {"GamepadEventNode", R"({"action": "None"})"},
    {"HasAPForAttackNode", R"({"slot": "Primary", "shotmode": "Single"})"},
    {"HasTimeDateComeNode", R"({"mode": "Minute"})"},
    {"IsDayNumberNode", R"({"day": "Sun"})"},
    {"KeyboardEventNode", R"({"keycode": "None"})"},
    {"MannequinDressNode", R"({"genderType": "Male"})"},
    {"ParallelNode", R"({"mode": "UNTILL_ALL_SUCCESS"})"},
    {"PlayerHasConditionNode", R"({"conditionType": "ToxicGas"})"},
    {"PlayerResetConditionNode", R"({"conditionType": "ToxicGas"})"},
    {"RepeaterNode", R"({"mode": "COUNTER"})"},
    {"TimeDatePeriodNode", R"({"modeStart": "Minute", "modeLen": "Minute"})"},
    {"TimeDateTriggerNode", R"({"mode": "Minute"})"},
};

/// Nodes that open a screen which itself reports what it lacks: what its log says in place of the node's class.
const std::map<std::string, std::string, std::less<>> loggedByTheirScreen = {
    {"BarterBeginNode", "the barter screen"},
    {"ShowVideoNode", "There is no film"},
    {"ShowVideoScenarioNode", "There is no film"},
};

/// Every registered class that makes a script node. The registry makes only classes that can be made, so abstract
/// bases never appear in it.
std::vector<std::string> RegisteredNodeClasses()
{
    RegisterGameClasses();
    std::vector<std::string> nodes;
    for (const std::string& name : ClassCreator::ClassNames())
        if (ClassCreator::Create<StateNode>(name))
            nodes.push_back(name);
    return nodes;
}

Json RequiredKeys(std::string_view className)
{
    const auto entry = requiredKeys.find(className);
    return entry == requiredKeys.end() ? Json::Object() : Json::Parse(entry->second);
}

Json Written(StateNode& node)
{
    Json keys = Json::Object();
    node.Serialize(keys);
    return keys;
}

/// The node's keys, with every one that can take it turned into a text that names no object and is no number.
Json Nonsense(const std::string& className, const Json& keys)
{
    const std::unique_ptr<StateNode> described = ClassCreator::Create<StateNode>(className);
    Json unused = Json::Object();
    NodeKeys names = NodeKeys::WriteTo(unused);
    described->DescribeKeys(names);

    Json spoilt = keys;
    for (const std::string_view key : names.Names()) {
        Json trial = spoilt;
        trial.Set(key, "Nobody");
        try {
            ClassCreator::Create<StateNode>(className)->Deserialize(trial);
            spoilt = std::move(trial);
        } catch (const std::exception&) {
            // A choice, which must be one of its members.
        }
    }
    return spoilt;
}

class NodeRegistryTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(NodeRegistryTest, KeysSurviveAndNothingCrashesForAnEmptyOwner)
{
    const std::string& className = GetParam();

    const std::unique_ptr<StateNode> node = ClassCreator::Create<StateNode>(className);
    ASSERT_TRUE(node);
    node->Deserialize(RequiredKeys(className));
    const Json first = Written(*node);
    const std::unique_ptr<StateNode> fresh = ClassCreator::Create<StateNode>(className);
    fresh->Deserialize(first);
    EXPECT_EQ(Written(*fresh).ToString(), first.ToString());

    // An owner with nothing on it, first with the keys as written, then with keys that name nothing. What the node
    // logs names its class; a file or object that it looked for and missed may be named in its place.
    const auto screen = loggedByTheirScreen.find(className);
    const std::string& shown = screen == loggedByTheirScreen.end() ? className : screen->second;
    const Ref<SceneObject> owner = engine::Scene::Create("Owner");
    for (const auto& [keys, missed] :
         {std::pair{first, std::string(className)}, {Nonsense(className, first), "Nobody"}}) {
        Json state = keys;
        state.Set("class", className);
        Json states = Json::Object();
        states.Set("t", state);
        Play(states.ToString(), owner);
        RunFrames(4);
        Game::World()->StopStates();

        const auto named = AnyOf(HasSubstr(className), HasSubstr(shown), HasSubstr(missed));
        for (const std::string& line : TakeErrors())
            EXPECT_THAT(line, named) << state.ToString();
        for (const std::string& line : TakeWarnings())
            EXPECT_THAT(line, named) << state.ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(Nodes, NodeRegistryTest, testing::ValuesIn(RegisteredNodeClasses()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace Zelk::test

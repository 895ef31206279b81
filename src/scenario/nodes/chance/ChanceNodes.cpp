#include "scenario/nodes/chance/ChanceNodes.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <climits>

namespace Zelk {

namespace {

/// The keyword that holds the script state name of a character or object.
constexpr std::string_view EntityStateKey = "_ENTITY_STATE";
constexpr int MillisecondsASecond = 1000;

bool InScriptState(const Entity& entity, const std::string& stateName)
{
    return entity.GetValue(EntityStateKey) == stateName;
}

Shared<Character> RequirePlayerRecord()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (!character)
        throw std::runtime_error("there is no player");
    return character;
}

/// Yes when a luck-adjusted roll of the player from 1 to "max" is at most "value".
class DiceNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("max", max).Always("value", value);
    }

    bool Test() override
    {
        RequirePlayerRecord();
        return Game::PlayerCharacter()->DiceLuck(1, max, 1, false) <= value;
    }

    int max = 100;
    int value = 5;
};

/// Starts one of its children, each as likely as the others.
class RandomNode final : public StateNode {
    std::string_view OutputsText() const override { return "one, at random"; }
    void Start() override { Done(engine::Random::Range(0, static_cast<int>(SubStates.size()))); }
};

/// Yes with a chance of "dice" percent.
class HasRandomDiceNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("dice", dice);
    }

    bool Test() override { return engine::Random::Range(0, 100) < dice; }

    int dice = 0;
};

/// Keeps a new seed in the player's keyword, so that a later restore replays the same draws.
class CreateRandomSeedNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key);
    }

    void Start() override
    {
        const int seed = engine::Random::Range(INT_MIN, INT_MAX);
        RequirePlayerRecord()->AddKeyValue(key, std::to_string(seed));
    }

    std::string key;
};

class RestoreRandomSeedNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("key", key);
    }

    void Start() override
    {
        const Shared<Character> player = RequirePlayerRecord();
        if (!player->HasKey(key))
            return;
        const std::string text = player->GetValue(key);
        if (const std::optional<int> seed = engine::Text::ParseInt(text))
            engine::Random::Seed(*seed);
        else
            engine::Log::Info("The seed \"{}\" under {} is no whole number", text, key);
    }

    std::string key;
};

/// Counts a time down in scaled frame time; the first poll, right after the start, counts already.
class WaitNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("waitTime", waitTime);
    }

    float timer = 0;

protected:
    void Start() override
    {
        timer = FirstTimer();
        Wait();
    }

    virtual float FirstTimer() { return waitTime; }

    void OnUpdate() override
    {
        timer -= engine::Time::DeltaTime();
        if (timer < 0)
            DoneAll(false);
    }

private:
    float waitTime = 0;
};

/// Waits a time drawn between two whole numbers of seconds, in whichever order they are written.
class WaitRandomNode final : public WaitNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        // Past the waiting node's own key: this node's time is drawn between two others.
        StateNode::DescribeKeys(keys); // NOLINT(bugprone-parent-virtual-call)
        keys.WhenPresent("waitTimeMin", waitTimeMin).WhenPresent("waitTimeMax", waitTimeMax);
    }

    float FirstTimer() override
    {
        const auto [low, high] = std::minmax(waitTimeMin, waitTimeMax);
        return engine::Random::Range(static_cast<float>(low), static_cast<float>(high));
    }

    int waitTimeMin = 0;
    int waitTimeMax = 0;
};

/// Starts its children one poll later.
class DelayNode final : public StateNode {
    void Start() override { DoneAll(true); }
};

/// Waits in game time, which in battle passes only as turns end.
class BattleWaitTimeNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("waitTimeMin", waitTimeMinSec).WhenPresent("waitTimeMax", waitTimeMaxSec);
    }

    std::int64_t timer = 0;

private:
    void Start() override
    {
        const auto [low, high] = std::minmax(waitTimeMinSec, waitTimeMaxSec);
        const std::int64_t seconds = engine::Random::Range(low, high + 1);
        timer = Game::World()->worldTime().Time() + seconds * MillisecondsASecond;
        Wait();
    }

    void OnUpdate() override
    {
        if (Game::World()->worldTime().Time() >= timer)
            DoneAll(false);
    }

    int waitTimeMinSec = 0;
    int waitTimeMaxSec = 0;
};

/// A line in the game log, with its sound.
class LogNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("text", text);
    }

    void Start() override { Game::World()->Log(Localization::Translate(text), true); }

    std::string text;
};

/// Goes on only while the owner's script state has this name.
class CharacterStateNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("stateName", stateName).WhenPresent("delay", delay);
    }

    void Start() override
    {
        if (InScriptState(*RequireEntity(sceneObject), stateName))
            DoneAll(delay);
        else
            Cancel();
    }

    std::string stateName;
    bool delay = true;
};

class CharacterIsInStateNode final : public YesNoNode<FindObjectNode> {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("stateName", stateName);
    }

    bool Test() override { return InScriptState(*RequireEntity(RequireObject()), stateName); }

    std::string stateName;
};

class CharacterSetStateNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("stateName", stateName);
    }

    void Start() override { RequireEntity(RequireObject())->AddKeyValue(EntityStateKey, stateName); }

    std::string stateName;
};

class PlayerGameDifficultNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("difficult", difficult);
    }

    bool Test() override { return Game::World()->GetGameDifficult() == difficult; }

    Game::GameDifficult difficult = Game::GameDifficult::Normal;
};

class HasPublicEventNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("event", evnt);
    }

    bool Test() override { return Game::World()->HasPublicEvent(evnt); }

    Game::PublicEvent evnt = Game::PublicEvent::None;
};

/// Compares the language's id in capitals, so graphs write "EN".
class IsActiveLanguageNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("lang", lang);
    }

    bool Test() override { return engine::Text::ToUpper(Localization::GetDetectLanguage()) == lang; }

    std::string lang;
};

} // namespace

void RegisterChanceNodes()
{
    ClassCreator::Register<DiceNode, RandomNode, HasRandomDiceNode, CreateRandomSeedNode, RestoreRandomSeedNode,
                           WaitNode, WaitRandomNode, DelayNode, BattleWaitTimeNode, LogNode, CharacterStateNode,
                           CharacterIsInStateNode, CharacterSetStateNode, PlayerGameDifficultNode, HasPublicEventNode,
                           IsActiveLanguageNode>();
}

} // namespace Zelk

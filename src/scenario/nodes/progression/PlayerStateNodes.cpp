/*
 * Tests and clears the player's conditions, feeds the rolling counter and renames the player.
 * Nodes that touch a condition fetch the player's record afresh when they run, so a missing player
 * throws there. Tests treat an absent condition as a plain no, while resets pass it through
 * Require, because they need an object to act on.
 */
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "scenario/nodes/progression/ProgressionNodes.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

namespace {

bool AboveNormal(const Condition* condition)
{
    // A null condition counts as normal, so the tests built on this need no null check.
    return condition && condition->Level() != ConditionLevel::Normal;
}

class PlayerConditionNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("conditionType", conditionType);
    }

protected:
    ConditionType conditionType = ConditionType::ToxicGas;
};

/// Only poisoning, radiation and the two addictions are asked about; every other condition answers no.
class PlayerHasConditionNode final : public YesNoNode<PlayerConditionNode> {
    bool Test() override
    {
        const Character& player = RequirePlayerRecord();
        // Hallucination and the beast state have test nodes of their own below; asked for here,
        // they fall to the default and answer no.
        switch (conditionType) {
        case ConditionType::ToxicGas:
        case ConditionType::Radiation:
        case ConditionType::AlcoholAddiction:
        case ConditionType::DrugAddiction:
            // The type's integer value is the position looked up, so the enumeration and the
            // character's collection of conditions must stay in step.
            return AboveNormal(player.GetConditions().at(engine::ToInt(conditionType)).get());
        default:
            return false;
        }
    }
};

/// Carried weight and the perks' own condition follow from the character, so there is nothing to clear.
class PlayerResetConditionNode final : public PlayerConditionNode {
    void Start() override
    {
        const Character& player = RequirePlayerRecord();
        // This list is wider than the one PlayerHasConditionNode answers for: hunger,
        // hallucination, the beast state and the rolling counter can be cleared here too.
        switch (conditionType) {
        case ConditionType::ToxicGas:
            // The result is dereferenced at once, so a missing condition has to be stopped by
            // Require; the text says what was missing.
            Require(player.Toxic(), "poisoning")->Reset();
            break;
        case ConditionType::Radiation:
            Require(player.Radiation(), "radiation")->Reset();
            break;
        case ConditionType::AlcoholAddiction:
            Require(player.AlcoholAddiction(), "alcohol addiction")->Reset();
            break;
        case ConditionType::DrugAddiction:
            Require(player.DrugAddiction(), "drug addiction")->Reset();
            break;
        case ConditionType::HungerAddiction:
            Require(player.HungerAddiction(), "hunger")->Reset();
            break;
        case ConditionType::Hallucinating:
            Require(player.Hallucinating(), "hallucination")->Reset();
            break;
        case ConditionType::ZooMan:
            Require(player.ZooMan(), "beast state")->Reset();
            break;
        case ConditionType::Rolling:
            Require(player.Rolling(), "rolling counter")->Reset();
            break;
        // Other types pass without an error and leave the character unchanged.
        default:
            break;
        }
    }
};

class PlayerResetHungerNode final : public StateNode {
    // Writes the value 0 directly, where PlayerResetConditionNode calls Reset on the same
    // condition.
    void Start() override { Require(RequirePlayerRecord().HungerAddiction(), "hunger")->SetValue(0); }
};

class PlayerHasHallucinationsNode final : public YesNoNode<> {
    bool Test() override { return AboveNormal(RequirePlayerRecord().Hallucinating()); }
};

class PlayerHasZooManNode final : public YesNoNode<> {
    bool Test() override { return AboveNormal(RequirePlayerRecord().ZooMan()); }
};

class PlayerRollingNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("roll", roll);
    }

    // The number goes to the counter as it was read; its sign and range are not checked here.
    void Start() override { Require(RequirePlayerRecord().Rolling(), "rolling counter")->Bulk(roll); }

    int roll = 0;
};

/// "#" and a key of the texts table names the player by that text; anything else is the name itself.
class PlayerSetNameNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("text", text);
    }

    // Translated when the node runs, so the field keeps the raw text or key that the script gave.
    void Start() override { Game::World()->SetPlayerName(Localization::Translate(text)); }

    std::string text;
};

} // namespace

void RegisterPlayerStateNodes()
{
    // A node class added to this file must be listed here as well, since its local name cannot be
    // reached from elsewhere.
    ClassCreator::Register<PlayerHasConditionNode, PlayerResetConditionNode, PlayerResetHungerNode,
                           PlayerHasHallucinationsNode, PlayerHasZooManNode, PlayerRollingNode, PlayerSetNameNode>();
}

} // namespace Zelk

/*
 * Script nodes that give experience, stats, skills and points to the player or to a character
 * found in the level, and nodes that test what the player has. DescribeKeys reads a node's
 * parameters, then Start makes the change or Test answers yes or no. Small base classes hold the
 * parameters that several nodes share. Gains in stats, skills and points are written to
 * ProtoStats(), while the tests read the resulting values from Stats(), so the number tested need
 * not be the number added.
 */
#include "engine/core/Scalar.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/results/CharacterResults.h"
#include "scenario/nodes/progression/ProgressionNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

#include <limits>

namespace Zelk {

namespace {

// Counts the gambles already paid at an object, kept as text among the keys of that object's
// entity.
constexpr std::string_view GamblingStepKey = "_GAMBLING_STEP";
/// Each point of Intelligence adds a hundredth to the experience a script gives.
constexpr float IntellectShare = 0.01f;

// The translation key is built from the text that EnumName gives, so a change of that text needs
// the same change in the translations. SkillName works the same way.
std::string StatName(Primary primary)
{
    return Localization::Localize("stats." + std::string(engine::EnumName(primary)));
}

std::string SkillName(Skill skill)
{
    return Localization::Localize("skills." + std::string(engine::EnumName(skill)));
}

/// Gives the player experience outside the battle rules, and reports what arrived after the perks.
void RewardPlayer(int amount)
{
    // AddExp returns what was really given, which may differ from the amount asked for; the
    // message must show the former.
    const int given = Game::World()->AddExp(amount, false);
    Game::World()->Msg(true, "notification.you.exp", given);
}

// Gives the player "exp", raised by Intelligence unless "ignoreIntellect" is set.
class AddExpNode final : public StateNode {
public:
    /// The amount with the share that the player's Intelligence adds, computed in `float` and rounded half to even.
    static int WithIntellect(int exp, int intelligence)
    {
        // With 30 experience and Intelligence 7 the share is 7 * 0.01 * 30 = 2.1, rounded to 2, so
        // 32 is given. Only the share is rounded; the base amount stays exact.
        const float share = static_cast<float>(intelligence) * IntellectShare * static_cast<float>(exp);
        return exp + engine::RoundToInt(share);
    }

    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("exp", exp).WhenPresent("ignoreIntellect", ignoreIntellect);
    }

private:
    void Start() override
    {
        Character& player = RequirePlayerRecord();
        RewardPlayer(ignoreIntellect ? exp : WithIntellect(exp, player.Stats().Intelligence()));
    }

    int exp = 0;
    bool ignoreIntellect = false;
};

/// Each gamble won at the same object pays half of the one before.
class AddExpGamblingNode final : public StateNode {
public:
    // The payment for the gamble numbered step, counted from 1. For 100 experience, steps 1 to 4
    // pay 100, 50, 25 and 12, as the integer division drops the fraction. A step of zero or less
    // pays nothing, which also keeps the shift below from being negative.
    static int Reward(int exp, int step)
    {
        if (step <= 0)
            return 0;
        constexpr int Widest = std::numeric_limits<int>::digits;
        // An int has 31 value bits, so 1 << 30 is the last shift that fits. From step 32 on the
        // largest int divides instead, which brings any smaller reward to 0.
        const int divisor = step - 1 >= Widest ? std::numeric_limits<int>::max() : 1 << (step - 1);
        return exp / divisor;
    }

    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("exp", exp);
    }

private:
    void Start() override
    {
        // Called only for its check: without a player the node fails here, before the gamble is
        // counted.
        RequirePlayerRecord();
        const Shared<Entity> entity = RequireEntity(sceneObject);
        // An object without the key reads as zero, so its first gamble is step 1 and pays in full.
        // Each object has its own count, and the halving starts afresh at another one.
        const int step = RequireNumber(entity->GetValueOrZero(GamblingStepKey)) + 1;
        entity->AddKeyValue(GamblingStepKey, std::to_string(step));
        RewardPlayer(Reward(exp, step));
    }

    int exp = 0;
};

/// A node that acts on the character found by "objectName" by an amount.
class CharacterValueNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("value", value);
    }

protected:
    // Needs a target with a CharacterComponent and returns that character's record, on which the
    // derived nodes act.
    Character& RequireCharacter() const { return RequireRecordOf(*RequireTarget<CharacterComponent>()); }

    int value = 0;
};

/// No bonus and no message: the amount goes straight to the character's experience.
class CharacterAddExpNode final : public CharacterValueNode {
    void Start() override { RequireCharacter().ProtoStats().ExperiencePointsObservable.Inc(value); }
};

// Here "value" counts levels' worth of points, not points: 2 with 15 points per level gives 30.
// The rate follows the game's difficulty.
class CharacterAddSpecPointsNode final : public CharacterValueNode {
    void Start() override
    {
        const int perLevel = Game::World()->GetSpecPointsPerLevelByGameDifficult();
        RequireCharacter().ProtoStats().FreeSpecPointsObservable.Inc(value * perLevel);
    }
};

// Adds 1 under the result chosen by "data" for the character found by "objectName".
class CharacterAddResultsNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("data", data);
    }

    void Start() override { RequireRecordOf(*RequireTarget<CharacterComponent>()).results().AddData(data, 1); }

    CharacterResults::Data data = CharacterResults::Data::JoinTime;
};

// Shared by a node that adds and a node that tests: "value" is the amount to add in the first and
// the least value that passes in the second. Keys left out keep Strength and 0.
class PlayerStatNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("stat", stat).WhenPresent("value", value);
    }

protected:
    Primary stat = Primary::Strength;
    int value = 0;
};

/// Raises the base value; the final value keeps to its limits by itself.
class PlayerAddStatNode final : public PlayerStatNode {
    void Start() override
    {
        CharacterProtoStats& points = RequirePlayerRecord().ProtoStats();
        // The message names the amount asked for, even where the limits let the final value rise
        // by less.
        Game::World()->Msg(true, "notification.you.stat", StatName(stat), value);
        points.SetPrimaryValue(stat, points.GetPrimaryValue(stat) + value);
    }
};

// Passes when the stat is equal to or above "value": a Strength of 6 passes for 6. It reads
// Stats(), not the base value that PlayerAddStatNode raises.
class HasStatNode final : public YesNoNode<PlayerStatNode> {
    bool Test() override { return RequirePlayerRecord().Stats().GetPrimaryValue(stat) >= value; }
};

// The skill and the number that the nodes below share: points to add for AddSkillNode and
// BookSkillNode, a threshold for HasSkillNode.
class SkillNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("skill", skill).WhenPresent("value", value);
    }

protected:
    // SetSkillBonus replaces the bonus, so the present one is read and added first: 10 with 5 more
    // points becomes 15. Without that, earlier gains would be lost.
    static void Invest(Character& player, Skill skill, int points)
    {
        CharacterProtoStats& stats = player.ProtoStats();
        stats.SetSkillBonus(skill, stats.GetSkillBonus(skill) + points);
    }

    Skill skill = Skill::Barter;
    int value = 0;
};

// Adds exactly "value", with no perk taken into account, and reports it even when it is zero.
class AddSkillNode final : public SkillNode {
    void Start() override
    {
        Character& player = RequirePlayerRecord();
        Game::World()->Msg(true, "notification.you.skill", SkillName(skill), value);
        Invest(player, skill, value);
    }
};

/// Reading a skill book; a bookworm learns twice as much from it.
class BookSkillNode final : public SkillNode {
    void Start() override
    {
        Character& player = RequirePlayerRecord();
        // With the perk a book worth 3 points teaches 6. The doubled number is both invested and
        // shown in the message.
        const int learned = player.HasPerk(Perk::SP_Bookman) ? value * 2 : value;
        Invest(player, skill, learned);
        // A book that teaches nothing gets a message of its own instead of a gain of zero.
        if (learned <= 0)
            Game::World()->Msg(true, "notification.you.noskill");
        else
            Game::World()->Msg(true, "notification.you.skill", SkillName(skill), learned);
    }
};

// Compares the whole skill from Stats(), not only the bonus that Invest writes.
class HasSkillNode final : public YesNoNode<SkillNode> {
    bool Test() override { return RequirePlayerRecord().Stats().GetSkill(skill) >= value; }
};

// Without "modifier" the choice stays at ModifyType::Level, and without "value" the threshold is
// 0.
class ModifierNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("modifier", modifier).WhenPresent("value", value);
    }

protected:
    ModifyType modifier = ModifyType::Level;
    int value = 0;
};

// Passes when the player's final value of the modifier is at least "value".
class HasModifierNode final : public YesNoNode<ModifierNode> {
    bool Test() override { return RequirePlayerRecord().Stats().GetFinalValue(modifier) >= value; }
};

} // namespace

// Only the concrete nodes are registered; the bases that merely share parameters are not. A new
// node has to be added to this list for ClassCreator to know it.
void RegisterExperienceNodes()
{
    ClassCreator::Register<AddExpNode, AddExpGamblingNode, CharacterAddExpNode, CharacterAddSpecPointsNode,
                           CharacterAddResultsNode, PlayerAddStatNode, HasStatNode, AddSkillNode, BookSkillNode,
                           HasSkillNode, HasModifierNode>();
}

} // namespace Zelk

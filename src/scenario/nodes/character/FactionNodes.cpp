#include "foundation/entities/Behavior.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view BehaviorFolder = "Entities/Behavior/";
/// A team mate that turns hostile keeps this share of its experience.
constexpr int DeserterExperienceDivisor = 10;

Relationship& Relations()
{
    return Game::World()->relationship();
}

/// Moves a character into a faction with its own attitude to the player; a team mate turned hostile leaves the party.
class CharacterSetRelationshipNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("fraction", fraction).WhenPresent("value", value);
    }

    void Start() override
    {
        ChangeCharacter();
        // The faction's relation changes even when the character is not there.
        Relations().Set(Relationship::_playerFraction, fraction, value);
    }

    void ChangeCharacter()
    {
        const Ref<SceneObject> object = GetObject();
        const Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr;
        if (!character)
            return;
        Character& record = RequireRecord(*character);
        const bool wasTeamMate = character->IsTeamMate();
        record.SetFraction(fraction);
        record.SetRelationship(value);
        if (!wasTeamMate || value > 0)
            return;
        record.Caps.Set(Character::CharacterCaps::None);
        if (record.IsValid()) {
            CharacterProtoStats::Points& experience = record.ProtoStats().ExperiencePointsObservable;
            experience.Set(experience.Value() / DeserterExperienceDivisor);
        }
    }

    std::string fraction;
    int value = 0;
};

/// The relation between the player's faction and another.
class FractionSetRelationshipNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("fraction", fraction).WhenPresent("value", value);
    }

    void Start() override { Relations().Set(Relationship::_playerFraction, fraction, value); }

    std::string fraction;
    int value = 0;
};

class SetRelationShipBetweenFractionsNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("fraction1", fraction1).WhenPresent("fraction2", fraction2).WhenPresent("value", value);
    }

    void Start() override { Relations().Set(fraction1, fraction2, value); }

    std::string fraction1;
    std::string fraction2;
    int value = 0;
};

/// Yes when the two factions are enemies; a name may be a keyword.
class FractionIsEnemyRelationshipNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("fractionA", fractionA).WhenPresent("fractionB", fractionB);
    }

    bool Test() override { return Relations().Get(Resolve(fractionA), Resolve(fractionB)) <= 0; }

    std::string Resolve(const std::string& name) const
    {
        if (!name.starts_with('$'))
            return name;
        const Ref<EntityComponent> storage = sceneObject ? sceneObject->GetComponent<EntityComponent>() : nullptr;
        return GameUtils::ParseValue(storage, name);
    }

    std::string fractionA;
    std::string fractionB;
};

/// Yes when the character treats the faction as hostile.
class CharacterIsEnemyNode final : public YesNoNode<FindObjectNode> {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("fraction", fraction);
    }

    bool Test() override
    {
        const Character& record = RequireRecord(RequireCharacterOn(RequireObject()));
        return record.IsEnemy(Relations().GetFractionIndex(fraction));
    }

    std::string fraction;
};

/// How the AI plays the character from now on; the dead and the hidden are left alone unless asked.
class CharacterSetAIBehaviorNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("onlyActiveAndAlive", onlyActiveAndAlive).WhenPresent("aibehavior", aibehavior);
    }

    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        const Ref<CharacterComponent> character = object->GetComponent<CharacterComponent>();
        if (onlyActiveAndAlive && (!object->ActiveInHierarchy() || (character && character->IsDead())))
            return;
        RequireCharacterOn(object).SetAIBehavior(aibehavior, false);
    }

    bool onlyActiveAndAlive = true;
    CharacterProto::AIBehavior aibehavior = CharacterProto::AIBehavior::Aggressive;
};

/// Allows or forbids followers to come after the character.
class CharacterSetCanFollowNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("active", active);
    }

    void Start() override { RequireCharacterOn(RequireObject()).SetCanFollowThis(active); }

    bool active = false;
};

/// Gives an object another behaviour script, by its full resource path, and starts it at once.
class PlayBehaviorNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("behavior", behavior);
    }

    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        const Ref<BehaviorComponent> component = object->GetComponent<BehaviorComponent>();
        if (!component)
            return;
        std::optional<std::string> id;
        if (!behavior.empty()) {
            // The key holds the whole path; a shorter one leaves the behaviour as it was.
            if (behavior.size() < BehaviorFolder.size())
                Fail(fmt::format("\"{}\" is no path under {}", behavior, BehaviorFolder));
            id = behavior.substr(BehaviorFolder.size());
        }
        const Shared<Behavior> record = Require(component->GetBehavior(), "behaviour record");
        record->BehaviorID = std::move(id);
        component->PlayBehavior(false);
    }

    std::string behavior;
};

/// Drops every running script of the object; on its own owner the node's children still run.
class StopBehaviorNode final : public FindObjectNode {
    void Start() override { Game::World()->StopState(*RequireObject()); }
};

/// Restarts the object's behaviour script on the next pass, with "stopState" after dropping its running scripts.
class CharacterNeedUpdateNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("stopState", stopState);
    }

    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        const Ref<CharacterComponent> character = object->GetComponent<CharacterComponent>();
        if (character && !character->IsInited())
            return;
        RequireComponent<BehaviorComponent>(object)->NeedUpdate(stopState);
    }

    bool stopState = false;
};

} // namespace

void RegisterFactionNodes()
{
    ClassCreator::Register<CharacterSetRelationshipNode, FractionSetRelationshipNode,
                           SetRelationShipBetweenFractionsNode, FractionIsEnemyRelationshipNode, CharacterIsEnemyNode,
                           CharacterSetAIBehaviorNode, CharacterSetCanFollowNode, PlayBehaviorNode, StopBehaviorNode,
                           CharacterNeedUpdateNode>();
}

} // namespace Zelk

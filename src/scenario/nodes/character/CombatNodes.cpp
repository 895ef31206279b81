#include "combat/battle/Battle.h"
#include "combat/control/ManualTarget.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

using KillMode = CharacterComponent::KillMode;
using Aim = CharacterComponent::Aim;

/// A stun of so many turns never runs out in practice.
constexpr int UnlimitedStun = 99999;

Ref<SceneObject> RequireHierarchical(const std::string& name)
{
    Ref<SceneObject> object = GameUtils::FindHierarchicalSceneObject(name);
    if (!object)
        throw std::runtime_error(fmt::format("there is no target \"{}\"", name));
    return object;
}

/// Whether the attack has yet to land. One whose attacker died or was put away first never will, and the script goes
/// on.
bool StillAttacking(const Ref<CharacterComponent>& attacker)
{
    return attacker && attacker->HasAttackTarget() && !attacker->IsDead() && attacker->IsActiveAndEnabled();
}

/// A node of the owner's that acts on a second object, named by "targetName".
class TargetedNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("targetName", targetName);
    }

protected:
    std::string targetName;
};

/// Two characters fight: both join the battle, which starts when none runs.
class CharacterAttackNode final : public TargetedNode {
    void Start() override
    {
        CharacterComponent& attacker = RequireCharacterOn(RequireObject());
        CharacterComponent& defender = RequireCharacterOn(RequireHierarchical(Expand(targetName)));
        Game& game = *Game::World();
        const bool wasRunning = game.battle().InBattle();
        game.battle().ToBattle(attacker, true);
        game.battle().ToBattle(defender, true);
        if (!wasRunning)
            game.gameEvents().OnCharacterWantBattle(&defender, &attacker);
    }
};

/// A scripted attack that waits until the blow or the shot has landed. While it runs, the attacker holds the marker
/// perk by which its attacks hit, and the perk goes with the attack, also when the script is stopped meanwhile.
class CutSceneAttackNode : public TargetedNode {
public:
    ~CutSceneAttackNode() override { ReleasePerk(); }

protected:
    /// The object aimed at, as "targetName" names it.
    virtual Ref<SceneObject> FindTarget() const { return RequireHierarchical(targetName); }
    /// Once the attack is over; the target may be gone by then.
    virtual void OnAttackOver() {}

    Ref<SceneObject> _target;

private:
    void Start() override
    {
        ReleasePerk();
        CharacterComponent& attacker = RequireCharacterOn(RequireObject());
        _target = FindTarget();
        CharacterComponent& victim = RequireCharacterOn(_target);
        HoldPerk(attacker);
        _attacker = &attacker;
        attacker.Attack(victim, Aim::None);
        Wait();
    }

    void OnUpdate() override
    {
        if (Result != Waiting || StillAttacking(_attacker))
            return;
        OnAttackOver();
        ReleasePerk();
        _target = nullptr;
        DoneAll();
    }

    void OnCancel() override { ReleasePerk(); }

    void HoldPerk(CharacterComponent& attacker)
    {
        _perkHolder = attacker.GetCharacter();
        RequireRecord(attacker).ProtoStats().PerksObservable.Add(Perk::CutSceneAttack);
        // A stopped script polls the node no more, so the perk goes when the owner's scripts stop or, at the latest,
        // when the graph is let go. The handler does not hold the graph, so that it can be. The attacker's own
        // scripts are not this one, unless it is the owner.
        if (const Ref<BehaviorComponent> owner = sceneObject ? sceneObject->GetComponent<BehaviorComponent>() : nullptr)
            owner->onStopUpdate.Add(this, &CutSceneAttackNode::ReleasePerk);
    }

    void ReleasePerk()
    {
        const Shared<Character> holder = std::exchange(_perkHolder, nullptr);
        if (holder && holder->CharProto())
            holder->ProtoStats().PerksObservable.Remove(Perk::CutSceneAttack);
        const Ref<BehaviorComponent> owner = sceneObject ? sceneObject->GetComponent<BehaviorComponent>() : nullptr;
        if (owner)
            owner->onStopUpdate.Remove(this, &CutSceneAttackNode::ReleasePerk);
    }

    Ref<CharacterComponent> _attacker;
    Shared<Character> _perkHolder;
};

/// A scripted shot that hits. "$SELF$" alone names the owner; no other token is expanded.
class CharacterShootHimNode final : public CutSceneAttackNode {
    Ref<SceneObject> FindTarget() const override
    {
        if (targetName.empty())
            throw std::runtime_error("there is no target");
        return RequireHierarchical(targetName == "$SELF$" ? Expand(targetName) : targetName);
    }
};

/// A scripted attack that kills the target once it has landed, if the target is still there.
class CharacterKillHimNode final : public CutSceneAttackNode {
    void OnAttackOver() override
    {
        if (!_target)
            return;
        if (const Ref<CharacterComponent> victim = _target->GetComponent<CharacterComponent>())
            victim->Kill(CharacterComponent::regularKillMode);
    }
};

/// A shot at the place where an object stands, resolved as any shot at a point.
class CharacterShootToPointNode final : public TargetedNode {
    void Start() override
    {
        CharacterComponent& shooter = RequireCharacterOn(RequireObject());
        _target = RequireHierarchical(targetName);
        _shooter = &shooter;
        const Shared<ManualTarget> point = MakeShared<ManualTarget>(_target->GetTransform().Position());
        shooter.Attack(*point, Aim::None);
        Wait();
    }

    void OnUpdate() override
    {
        if (Result != Waiting || StillAttacking(_shooter))
            return;
        _target = nullptr;
        DoneAll();
    }

    Ref<SceneObject> _target;
    Ref<CharacterComponent> _shooter;
};

/// A death with all of its show.
class CharacterKillNode final : public FindObjectNode {
    void Start() override { RequireCharacterOn(RequireObject()).Kill(CharacterComponent::regularKillMode); }
};

/// A death without ragdoll, blood, log line, sound or kill event.
class CharacterSetAsDeadNode final : public FindObjectNode {
    void Start() override { RequireCharacterOn(RequireObject()).Kill(KillMode::SetAsDead); }
};

/// Every character of a faction dies, also those of inactive objects; "" is those of no faction.
class CharactersKillAllNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("fraction", fraction);
    }

private:
    void Start() override
    {
        const int faction = Game::World()->relationship().GetFractionIndex(fraction);
        for (const Ref<CharacterComponent>& character :
             GameUtils::FindAllComponentsInObjects<CharacterComponent>({"Level"})) {
            const Shared<Character> record = character ? character->GetCharacter() : nullptr;
            if (record && record->FractionIdx == faction)
                character->Kill(CharacterComponent::regularKillMode);
        }
    }

    std::string fraction;
};

/// A wound without armour or attacker; one that brings the hit points to 0 kills at the character's next update. A
/// negative amount heals.
class CharacterDamageNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("damage", damage);
    }

private:
    void Start() override { RequireCharacterOn(RequireObject()).Heal(-damage, false); }

    int damage = 0;
};

class CharacterStunNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(StunMode, ResetStunLeft, ApplyUnlimStun, MoveToUnlimStun, Wakeup);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("stunMode", stunMode);
    }

private:
    void Start() override
    {
        CharacterComponent& character = RequireCharacterOn(RequireObject());
        switch (stunMode) {
        case StunMode::ResetStunLeft:
            character.ResetStun(true);
            break;
        case StunMode::ApplyUnlimStun:
            RequireRecord(character).SetStunLeft(UnlimitedStun);
            break;
        case StunMode::MoveToUnlimStun:
            RequireRecord(character).SetStunLeft(UnlimitedStun);
            character.SetAnimTrigger("Stun");
            break;
        case StunMode::Wakeup:
            character.ResetStun(true);
            character.SetAnimTrigger("Wakeup");
            break;
        }
    }

    StunMode stunMode = StunMode::ResetStunLeft;
};

/// Goes on once the player is stunned, however long that takes.
class PlayerWaitStunNode final : public StateNode {
    void Start() override { Wait(); }

    void OnUpdate() override
    {
        if (Result == Waiting && RequireRecord(RequirePlayerCharacter()).StunLeft() > 0)
            DoneAll();
    }
};

/// The player's points are gone, unsaved, and the battle passes the turn on.
class PlayerSkipTurnNode final : public StateNode {
    void Start() override
    {
        const Ref<PlayerControl> player = Game::World()->Player();
        if (!player)
            Fail("there is no player");
        player->SkipTurn(false);
    }
};

/// Puts a character to bed at its sleeping place, its object's name + ".sleep".
class CharacterSleepNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("force", force);
    }

private:
    void Start() override
    {
        CharacterComponent& sleeper = RequireCharacterOn(RequireObject());
        const Ref<SceneObject> bed = engine::Scene::Find(sleeper.GetSceneObject().Name() + ".sleep");
        if (!bed || sleeper.InDialog)
            return;
        if (!force && (sleeper.InSleep() || sleeper.InSleepTransition()))
            return;
        const engine::Transform& place = bed->GetTransform();
        const bool mirror = RequireRecord(sleeper).HasKey("MIRROR_SLEEP");
        sleeper.Teleport(place.Position(), false, false);
        sleeper.ToSleep(place.Rotation(), force, mirror);
    }

    bool force = false;
};

class CharacterWakeupNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("force", force);
    }

private:
    void Start() override { RequireCharacterOn(sceneObject).Wakeup(force); }

    bool force = false;
};

/// Outside battle, the bodies of the dead are taken away; with "cleanIfEmptyInventoty" only those that hold nothing
/// once their loot script has run.
class CleanCorpsesNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("filterFractionName", filterFractionName)
            .WhenPresent("cleanIfEmptyInventoty", cleanIfEmptyInventoty);
    }

private:
    void Start() override
    {
        if (RequirePlayerCharacter().InBattle())
            return;
        const int faction = Game::World()->relationship().GetFractionIndex(filterFractionName);
        for (const Ref<CharacterComponent>& body : engine::Scene::FindAll<CharacterComponent>()) {
            const Shared<Character> record = body ? body->GetCharacter() : nullptr;
            if (!record || body->IsPlayerOrTeammate() || !body->IsDead())
                continue;
            if (!filterFractionName.empty() && record->FractionIdx != faction)
                continue;
            if (cleanIfEmptyInventoty) {
                if (record->CharProto())
                    body->PlayState(record->CharProto()->OnPocket, body->GetSceneObject());
                if (body && !record->GetInventory().IsEmpty())
                    continue;
            }
            if (!body)
                continue;
            body->Deactivate();
            body->GetSceneObject().SetActive(false);
        }
    }

    std::string filterFractionName;
    bool cleanIfEmptyInventoty = true;
};

} // namespace

void RegisterCombatNodes()
{
    ClassCreator::Register<CharacterAttackNode, CharacterShootHimNode, CharacterShootToPointNode, CharacterKillHimNode,
                           CharacterKillNode, CharacterSetAsDeadNode, CharactersKillAllNode, CharacterDamageNode,
                           CharacterStunNode, PlayerWaitStunNode, PlayerSkipTurnNode, CharacterSleepNode,
                           CharacterWakeupNode, CleanCorpsesNode>();
}

} // namespace Zelk

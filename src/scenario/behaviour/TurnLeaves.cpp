/*
 * Supplies the leaves and conditions with which a behaviour tree waits, ends its turn, handles
 * panic, healing and keywords, and spawns things. A leaf finds its character anew through the
 * helpers of `BehaviorStateNode` when it is ticked, and the character leaves answer `Fail` when
 * there is none. Conditions built on `ConditionalNode` are tested on entry and then let slot 0
 * run. Waiting and template loading stretch over several ticks by answering `InProgress`, with
 * their state kept in the node. One class, the inventory test, is a script condition and is not
 * ticked by a tree.
 */
#include "combat/control/AIControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Guard.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CreatureProto.h"
#include "scenario/behaviour/BehaviorStateNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using Outcome = BehaviorStateNode::BehaviourResult;

// Never gives `InProgress`, so a leaf that answers through it is finished within the tick.
Outcome Answer(bool success)
{
    return success ? Outcome::Success : Outcome::Fail;
}

/// Succeeds once the given seconds of game time have passed since it was entered.
class WaitTimeNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("seconds", seconds);
    }

    // Taken anew on each entry, so under a repeater every round waits the full time.
    float startTime = 0;

private:
    void OnEntered() override { startTime = static_cast<float>(engine::Time::Now()); }

    Outcome Tick() override
    {
        // Entered at 12.0 with `seconds` at 1, the node stays in progress until the clock reads
        // 13.0 or more. Zero or a negative number succeeds in the first tick.
        return static_cast<float>(engine::Time::Now()) < startTime + seconds ? Outcome::InProgress : Outcome::Success;
    }

    float seconds = 1;
};

/// Waits until the character's body is at rest again, after an attack or a walk.
class WaitTurnNode final : public BehaviorStateNode {
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        // Tested on every tick, so a character that disappears during the wait ends it with `Fail`
        // instead of holding the tree in progress.
        if (!self)
            return Outcome::Fail;
        return self->IsIdle() ? Outcome::Success : Outcome::InProgress;
    }
};

/// Spends the action points that are left, so that the battle passes the turn on.
class TurnEndNode final : public BehaviorStateNode {
    Outcome Tick() override
    {
        const Shared<Character> character = GetCharacterRecord();
        if (!character)
            return Outcome::Fail;
        character->SetAP(0);
        return Outcome::Success;
    }
};

// Sampled on entry only: when the turn moves on while slot 0 is still in progress, the child is
// not stopped by this condition. Without a character or a controller the condition does not hold.
class IsTurnBeginNode final : public ConditionalNode {
    bool CheckCondition() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const Ref<CharacterControl> control = self ? self->GetController() : nullptr;
        return control && control->IsTurnBegin();
    }
};

// Does not hold when the owner object has no character component.
class IsTeammateNode final : public ConditionalNode {
    bool CheckCondition() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        return self && self->IsTeamMate();
    }
};

// Panic is looked at once, on entry, so a child that has begun carries on even if the panic ends
// meanwhile. Without a character the condition does not hold.
class HasPanicNode final : public ConditionalNode {
    bool CheckCondition() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        return self && self->HasPanic();
    }
};

/// Flees from the named character, or from nobody in particular.
class ProcessPanicNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("target", target);
    }

private:
    // `Fail` means only that there is no AI control. An empty name, an object that is not found
    // and an object without a character component all lead to the same call with null, and the
    // answer is still `Success`.
    Outcome Tick() override
    {
        const Ref<AIControl> ai = GetAIControl();
        if (!ai)
            return Outcome::Fail;
        const std::string name = Expand(target);
        const Ref<SceneObject> object = name.empty() ? nullptr : GameUtils::FindHierarchicalSceneObject(name);
        const Ref<CharacterComponent> from = object ? object->GetComponent<CharacterComponent>() : nullptr;
        ai->ProcessPanic(from ? &*from : nullptr);
        return Outcome::Success;
    }

    std::string target = "bestTarget";
};

/// Heals the character and says so in the game log.
class BehaviorHealNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("HP", hp);
    }

private:
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const Shared<Character> character = self ? self->GetCharacter() : nullptr;
        if (!character)
            return Outcome::Fail;
        // Worked out before `Heal` changes the hit points, and capped at what is missing. With
        // `hp` 30 and 85 of 100 points left, the log says min(30, 15) = 15, while `Heal` is still
        // given the full 30.
        const int shown = std::min(hp, character->Stats().HitPoints() - character->HP());
        self->Heal(hp, false);
        // The gender suffix is part of the message key, so every suffix that `GetGenderPostID` can
        // give needs its own text.
        Game::World()->Msg(true, "notification.battle.heal" + self->GetGenderPostID(), self->GetShortName(),
                           std::to_string(shown));
        return Outcome::Success;
    }

    int hp = 0;
};

/// Whether the hit points are at least the given share of the most, in percent.
class CheckHPNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("percent", percent);
    }

private:
    static constexpr float Whole = 100.0f;

    Outcome Tick() override
    {
        const Shared<Character> character = GetCharacterRecord();
        if (!character)
            return Outcome::Fail;
        const int most = character->Stats().HitPoints();
        // Keeps the division below from a zero or negative divisor.
        if (most <= 0)
            return Outcome::Fail;
        // The limit itself counts as enough: at 50 percent, 30 of 60 points give 50 and succeed,
        // while 29 of 60 give about 48.3 and fail.
        return Answer(static_cast<float>(character->HP()) * Whole / static_cast<float>(most) >=
                      static_cast<float>(percent));
    }

    int percent = 50;
};

// `Success` says that an AI control was there to be asked, not that any healing took place.
class CheckHealNode final : public BehaviorStateNode {
    Outcome Tick() override
    {
        const Ref<AIControl> ai = GetAIControl();
        if (!ai)
            return Outcome::Fail;
        ai->CheckHeal();
        return Outcome::Success;
    }
};

/// A keyword of the character's own.
class KeyNode : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("key", key);
    }

protected:
    // Null when the owner object has no character, so the leaves below test it before use.
    Shared<Entity> Owner() const { return GetCharacterRecord(); }

    std::string key;
};

// The value "1" is a mere marker, since `HasKeyNode` asks for the presence of the key and not for
// its value. The key is passed on as written, without `Expand`.
class AddKeyNode final : public KeyNode {
    Outcome Tick() override
    {
        const Shared<Entity> owner = Owner();
        if (owner)
            owner->AddKeyValue(key, "1");
        return Answer(owner != nullptr);
    }
};

// A missing character and a missing key both give `Fail`; a tree cannot tell them apart here.
class HasKeyNode final : public KeyNode {
    Outcome Tick() override
    {
        const Shared<Entity> owner = Owner();
        return Answer(owner && owner->HasKey(key));
    }
};

// Answers by the character alone, so removing a key that was not there is a `Success` too.
class RemoveKeyNode final : public KeyNode {
    Outcome Tick() override
    {
        const Shared<Entity> owner = Owner();
        if (owner)
            owner->RemoveKey(key);
        return Answer(owner != nullptr);
    }
};

class DebugLogNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("txt", text);
    }

private:
    Outcome Tick() override
    {
        // The text goes in as an argument and not as the format, so braces in it are printed and
        // not read as placeholders.
        Log::Info("{}", text);
        return Outcome::Success;
    }

    std::string text;
};

/// Fires a trigger on the first animator of the owner object or below it.
class SetAnimTriggerNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.WhenPresent("triger", m_Triger);
    }

private:
    // A missing owner object throws through `Require` and so ends in `Fail`, but an object without
    // an animator is accepted and answers `Success`.
    Outcome Tick() override
    {
        const Ref<engine::Animator> animator =
            Require(sceneObject, "owner object")->GetComponentInChildren<engine::Animator>();
        if (animator)
            animator->SetTrigger(m_Triger);
        return Outcome::Success;
    }

    std::string m_Triger;
};

/// Starts the script graphs of its slots for the owner object; they run on their own.
class PlayStateFromBehaviorNode final : public BehaviorStateNode {
    // Answers in the same tick and does not wait for the graphs, whose outcome has no effect on
    // the tree. Each further run of this node starts them again. Empty slots are skipped.
    Outcome Tick() override
    {
        for (StateNode* const node : SubStates) {
            if (node)
                Game::World()->PlayState(SharedFrom(node), sceneObject, false);
        }
        return Outcome::Success;
    }
};

/// Puts a copy of a character record on a grid cell.
class SpawnCharacterAtPointNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("spawnPoint", spawnPoint).Note("item");
        // The same method serves reading and writing. The record is a nested object, so it is
        // converted by hand: loaded when a source holds "item", otherwise written to the target if
        // there is a record to write.
        if (const Json* source = keys.Source(); source && source->Has("item"))
            character = Entity::Load((*source)["item"]).As<Character>();
        else if (Json* target = keys.Target(); target && character)
            target->Set("item", Entity::Save(character));
    }

    Shared<Character> character;

private:
    // Spawns one character for each run. The `Require` calls throw when the record, its prototype
    // or the scene template is missing, and the tick then answers `Fail`.
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        Require(character, "character record in \"item\"");
        const Shared<CreatureProto> creature = Require(character->creatureProto(), "creature prototype");
        const Shared<engine::Template> body = Require(creature->Template(), "scene template of the creature");
        // The place is checked before anything is made, so that a spawn that fails leaves nobody behind.
        const std::optional<PathCell> cell = ExpandCell(spawnPoint);
        // Reached for a text without a comma. A part that is no whole number, or a cell off the
        // grid, throws instead; either way nothing has been created yet.
        if (!cell)
            return Outcome::Fail;
        const Vector3 position = CellPosition(*cell);
        // The newcomer faces the same way as the spawning character. That character is optional
        // here, unlike the record.
        const Quaternion rotation = self ? self->GetTransform().Rotation() : engine::NoRotation;
        const Ref<SceneObject> copy = engine::Instantiate(*body, position, rotation);
        const Ref<EntityComponent> entity = copy->GetComponent<EntityComponent>();
        if (!entity) {
            // A body that cannot carry the record would be a character without rules: it is not left in the level.
            Log::Error("{}: eComp is null", copy->Name());
            engine::DestroyImmediate(copy);
            return Outcome::Fail;
        }
        // The body gets a copy because the node keeps its record for later runs; handing over the
        // record itself would make all spawned characters share one.
        entity->SetEntity(Entity::Clone(character));
        copy->SetName(Game::World()->UniqueObjectName(""));
        return Outcome::Success;
    }

    std::string spawnPoint;
};

/// Spawns a scene template once in the node's life, on a cell or at the character.
class SpawnTemplateBehaviorNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("template", templateName).Always("target", target);
    }

    // Completes the load that `Tick` started. The result written here is what later ticks answer.
    void OnTemplateLoaded(const Shared<engine::Template>& loaded)
    {
        // Set first, so that every early way out leaves `Fail` and the tree does not stay in
        // progress for a load that is over.
        _result = Outcome::Fail;
        if (!loaded) {
            Warn(fmt::format("there is no template \"{}\"", templateName));
            return;
        }
        // Read when the template arrives, so with an empty `target` the copy appears where the
        // character stands by then, not where it stood when the load began.
        const std::optional<Vector3> place = Place();
        const Ref<SceneObject> copy = engine::Instantiate(*loaded);
        if (place)
            copy->GetTransform().SetPosition(*place);
        _result = Outcome::Success;
    }

    Outcome _result = Outcome::Fail;
    // Refreshed by each tick and used by `Place` when the load completes, hence the null test
    // there.
    Ref<CharacterComponent> _cc;
    // Cleared when the load starts and not set again by `Reset`-like hooks in this class, so later
    // entries repeat the stored result without spawning another copy.
    bool _isFirstTick = true;

private:
    Outcome Tick() override
    {
        _cc = GetCharacter();
        if (!_isFirstTick)
            return _result;
        // Comes before the flag is cleared, so a tick without a character does not use up the
        // single spawn and a later one can still make it.
        if (!_cc)
            return Outcome::Fail;
        _isFirstTick = false;
        // Must be set before the load is requested: a callback that came during the call would
        // otherwise have its result overwritten. Returning the field rather than a fixed
        // `InProgress` passes on such an early result.
        _result = Outcome::InProgress;
        ResourceManager::LoadAsync<engine::Template>(
            templateName, ResourceManager::EXT_TEMPLATE,
            ResourceManager::OnLoaded<engine::Template>(SharedFrom(this),
                                                        &SpawnTemplateBehaviorNode::OnTemplateLoaded));
        return _result;
    }

    /// Where the copy goes; none leaves it where the template put it.
    std::optional<Vector3> Place() const
    {
        // Tests the text as written. A `target` that becomes empty only when expanded has no
        // comma, so it gives no place rather than the character's position.
        if (target.empty())
            return _cc ? std::optional<Vector3>(_cc->GetTransform().Position()) : std::nullopt;
        std::optional<Vector3> place;
        // `ExpandCell` and `CellPosition` can throw, and this may run from the load callback,
        // outside a tick that would turn a throw into `Fail`. `place` is filled only after both
        // have succeeded.
        engine::Guarded(this, "Placing", [&] {
            if (const std::optional<PathCell> cell = ExpandCell(target))
                place = CellPosition(*cell);
        });
        return place;
    }

    std::string templateName;
    std::string target = "target";
};

/// A script condition: yes while the inventory screen is shown.
class IsInventoryOpenNode final : public YesNoNode<> {
    bool Test() override
    {
        const Ref<Game>& game = Game::World();
        const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
        return hud && hud->Inventory() && hud->Inventory()->IsShown();
    }
};

} // namespace

// The classes are local to this source file, so they can be registered only here; a new leaf has
// to join the list before `ClassCreator` knows it.
void RegisterTurnLeaves()
{
    ClassCreator::Register<WaitTimeNode, WaitTurnNode, TurnEndNode, IsTurnBeginNode, IsTeammateNode, HasPanicNode,
                           ProcessPanicNode, BehaviorHealNode, CheckHPNode, CheckHealNode, AddKeyNode, HasKeyNode,
                           RemoveKeyNode, DebugLogNode, SetAnimTriggerNode, PlayStateFromBehaviorNode,
                           SpawnCharacterAtPointNode, SpawnTemplateBehaviorNode, IsInventoryOpenNode>();
}

} // namespace Zelk

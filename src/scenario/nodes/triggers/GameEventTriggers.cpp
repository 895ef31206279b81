/*
 * Turns events of the world into started child nodes, and gives characters a small protocol for
 * linking, talking and parting. In `EventTrigger`, `Start` hooks the script's stop event,
 * subscribes through the derived `Listen` and waits; a handler then filters the event's arguments
 * and calls `Fire`. A node that fires with true unsubscribes itself, while one that fires with
 * false stays subscribed and can fire again until its script stops. A link between two characters
 * is shared state: a key on each entity that holds the other's name.
 */
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scenario/nodes/items/ItemNodes.h"
#include "scenario/nodes/triggers/TriggerNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using Who = GameEvents::Who;
using What = GameEvents::What;

// A null component yields an empty name, so together with `Passes` it gets through an empty filter
// and is rejected by any other.
std::string NameOf(const engine::Component* component)
{
    return component ? component->GetSceneObject().Name() : std::string();
}

// A missing character and a missing record both give an empty faction, so a faction filter that is
// set rejects them instead of failing.
std::string FactionOf(const Ref<CharacterComponent>& character)
{
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    return data ? data->GetFraction() : std::string();
}

// Compares prototypes and not the items themselves, so two separate items of one kind match. A
// null item, or one without a prototype, matches nothing, not even another such item.
bool SamePrototype(const Shared<Item>& a, const Shared<Item>& b)
{
    return a && b && a->Prototype() && a->Prototype() == b->Prototype();
}

/// A filter that passes when it is empty, and otherwise only for that very text.
bool Passes(const std::string& filter, const std::string& value)
{
    return filter.empty() || filter == value;
}

/// Waits for one event of the world. It lets go of the event, and stops, when the script of the object that it
/// listens for is stopped: otherwise a handler would outlive its script. `Listen` adds or removes the handler.
template<class Base = StateNode>
class EventTrigger : public Base {
protected:
    // Called with true from `Start`, and with false from `Fire(true)` and from `OnStop`. Both
    // directions must name the same event and the same method, or the handler stays behind.
    virtual void Listen(GameEvents& events, bool on) = 0;
    /// The object whose behaviour stops the trigger.
    virtual Ref<SceneObject> Listener() { return this->sceneObject; }

    void Start() override
    {
        // The stop hook goes in before the world's event, so a handler never exists without the
        // means to remove it. The listener needs a `BehaviorComponent` for this.
        const Ref<BehaviorComponent> behavior = this->template RequireComponent<BehaviorComponent>(Listener());
        behavior->onStopUpdate.Add(SharedFrom(this), &EventTrigger::OnStop);
        Listen(Game::World()->gameEvents(), true);
        this->Wait();
    }

    /// Ends the wait; the runner starts the children at its next poll.
    void Fire(bool unsubscribe)
    {
        // Unsubscribing first makes the trigger a one-shot: no later event can reach it. With
        // false the handler remains, and the next match calls `DoneAll` again.
        if (unsubscribe)
            Listen(Game::World()->gameEvents(), false);
        this->DoneAll();
    }

    /// Adds or removes one handler of a node of type `Node`.
    template<class Node, class Event, class Method>
    static void Toggle(Node* node, Event& event, bool on, Method method)
    {
        // Adding hands over a shared reference to the node, while removing finds the handler by
        // node and method. The method passed must therefore be the same in both cases.
        if (on)
            event.Add(SharedFrom(node), method);
        else
            event.Remove(node, method);
    }

private:
    // Stays hooked after `Fire(true)` as well, so `Listen` can be asked here to remove a handler
    // that is already gone.
    void OnStop()
    {
        // The script may stop when there is no game any more; then there are no events to leave,
        // but the node is still cancelled.
        if (const Ref<Game>& game = Game::World())
            Listen(game->gameEvents(), false);
        this->Cancel();
    }
};

class OnInvetoryOpenEventNode final : public EventTrigger<> {
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onInvetoryOpen, on, &OnInvetoryOpenEventNode::OnOpen);
    }
    // One-shot: a second opening does nothing unless the node is started again.
    void OnOpen() { Fire(true); }
};

class StunEventNode final : public EventTrigger<> {
    void Listen(GameEvents& events, bool on) override { Toggle(this, events.onStun, on, &StunEventNode::OnStun); }
    // Keeps listening, so every further stun fires it again until the script stops.
    void OnStun() { Fire(false); }
};

/// The triggers that wait for an item of the prototype of their "item".
template<class Base = StateNode>
class ItemTrigger : public EventTrigger<Base> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        // Goes through `Base`, so that a trigger built on `FindObjectNode` keeps that node's keys
        // beside the item's.
        Base::DescribeKeys(keys);
        _item.Describe(keys);
    }

protected:
    void Start() override
    {
        // The item is demanded before anything is hooked: without one `Matches` is never true, and
        // the trigger would wait in vain.
        this->Require(_item.item, "item");
        EventTrigger<Base>::Start();
    }

    bool Matches(const Shared<Item>& item) const { return SamePrototype(item, _item.item); }

private:
    ItemKey _item;
};

class PlayerTakeItemEventNode final : public ItemTrigger<> {
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onPlayerTakeItem, on, &PlayerTakeItemEventNode::OnTake);
    }
    void OnTake(What item)
    {
        // An item of another prototype leaves the subscription in place; the first match ends it.
        if (Matches(item))
            Fire(true);
    }
};

class OnTakeItemEventNode final : public ItemTrigger<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        ItemTrigger::DescribeKeys(keys);
        keys.WhenPresent("ownerNameFilter", ownerNameFilter);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onTakeItem, on, &OnTakeItemEventNode::OnTake);
    }
    void OnTake(const std::string& owner, What item)
    {
        // Both conditions must hold, and the owner's name is compared whole: the filter "Box"
        // rejects the owner "Box2". An empty filter takes the item from any owner.
        if (Matches(item) && Passes(ownerNameFilter, owner))
            Fire(true);
    }

    std::string ownerNameFilter;
};

/// A consumable applied to the object named by "objectName", whose behaviour is the one that stops the trigger.
class CharacterConsumableApplyNode final : public ItemTrigger<FindObjectNode> {
    Ref<SceneObject> Listener() override { return RequireObject(); }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onPlayerConsumableApply, on, &CharacterConsumableApplyNode::OnApply);
    }
    void OnApply(What item, Who participant)
    {
        // The object is looked up again at each event, without being required, so one that has
        // vanished simply means no match.
        const Ref<SceneObject> named = GetObject();
        // The two are compared by name and not by identity, so another participant with the same
        // name would match too.
        if (Matches(item) && participant && named && participant->GetSceneObject().Name() == named->Name())
            Fire(true);
    }
};

/// By the destroyed object's name, or else by the faction of the owner's own lock.
class DestroyDestructibleNode final : public EventTrigger<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        keys.WhenPresent("targetName", targetName).WhenPresent("targetFractionName", targetFractionName);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onDestroyDestructible, on, &DestroyDestructibleNode::OnDestroy);
    }
    void OnDestroy(const Ref<EntityComponent>& destructible)
    {
        if (Matches(destructible))
            Fire(false);
    }
    bool Matches(const Ref<EntityComponent>& destructible) const
    {
        // A set "targetName" decides alone, and "targetFractionName" is then not looked at. The
        // name is expanded at each event and not once at the start.
        if (!targetName.empty())
            return destructible && NameOf(&*destructible) == Expand(targetName);
        // With neither key set the trigger matches nothing, unlike the filters that use `Passes`,
        // where empty means anything.
        if (targetFractionName.empty() || !sceneObject)
            return false;
        const Ref<LockerComponent> lock = sceneObject->GetComponent<LockerComponent>();
        const Shared<Locker> locker = lock ? lock->locker() : nullptr;
        return locker && locker->fraction == targetFractionName;
    }

    std::string targetName;
    std::string targetFractionName;
};

class CharacterKillEventNode final : public EventTrigger<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        keys.WhenPresent("targetName", targetName).WhenPresent("targetFractionName", targetFractionName);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onCharacterKillEvent, on, &CharacterKillEventNode::OnKill);
    }
    // The second participant is ignored. Both filters must pass: with an empty "targetName" and
    // the faction "Guards", any victim of that faction fires it. With both empty, any victim does.
    void OnKill(Who victim, Who)
    {
        if (victim && Passes(targetName, NameOf(&*victim)) && Passes(targetFractionName, FactionOf(victim)))
            Fire(false);
    }

    std::string targetName;
    std::string targetFractionName;
};

// "filterMode" picks the side that is tested. With Aggressor, the three "victim" keys are compared
// with the aggressor's name, faction and prototype.
class OnCharacterWantBattleEventNode final : public EventTrigger<> {
public:
    NESTED_NAMED_ENUM(FilterMode, Victim, Aggressor);

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        keys.WhenPresent("filterMode", filterMode)
            .WhenPresent("victimName", victimName)
            .WhenPresent("victimFractionName", victimFractionName)
            .WhenPresent("victimPrototypeName", victimPrototypeName);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onCharacterWantBattleEvent, on, &OnCharacterWantBattleEventNode::OnWantBattle);
    }
    void OnWantBattle(Who victim, Who aggressor)
    {
        const Ref<CharacterComponent>& subject = filterMode == FilterMode::Victim ? victim : aggressor;
        // An absent subject never fires the trigger, even when all three filters are empty.
        if (!subject)
            return;
        const Shared<Character> character = subject->GetCharacter();
        // A character without a record or a prototype counts as having an empty prototype name, so
        // only an empty filter lets it through.
        const std::string prototype = character && character->CharProto() ? character->CharProto()->Name() : "";
        if (Passes(victimName, NameOf(&*subject)) && Passes(victimFractionName, FactionOf(subject)) &&
            Passes(victimPrototypeName, prototype))
            Fire(false);
    }

    FilterMode filterMode = FilterMode::Victim;
    std::string victimName;
    std::string victimFractionName;
    std::string victimPrototypeName;
};

class OnDialogEventNode final : public EventTrigger<> {
    using DialogEventType = GameEvents::DialogEventType;

    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        keys.WhenPresent("filterName", filterName).WhenPresent("dialogType", dialogType);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onDialogEvent, on, &OnDialogEventNode::OnDialog);
    }
    void OnDialog(const Ref<EntityComponent>& entity, DialogEventType type)
    {
        // The type must always match, so a node that leaves "dialogType" out hears only
        // DialogBegin. An empty "filterName" accepts even an event without an entity; a set one is
        // expanded before it is compared.
        if (type == dialogType && (filterName.empty() || (entity && NameOf(&*entity) == Expand(filterName))))
            Fire(false);
    }

    std::string filterName;
    DialogEventType dialogType = DialogEventType::DialogBegin;
};

class OnLockInteractEventNode final : public EventTrigger<> {
    using LockInteractEventType = GameEvents::LockInteractEventType;

    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        keys.WhenPresent("targetName", targetName).WhenPresent("interactType", interactType);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onLockInteractEvent, on, &OnLockInteractEventNode::OnLock);
    }
    void OnLock(const Ref<LockerComponent>& lock, LockInteractEventType type)
    {
        // A null lock has an empty name and passes only when "targetName" is empty. Without an
        // "interactType" the node reacts to LockCrack alone.
        if (type == interactType && Passes(targetName, NameOf(lock ? &*lock : nullptr)))
            Fire(false);
    }

    std::string targetName;
    LockInteractEventType interactType = LockInteractEventType::LockCrack;
};

class OnMinuteTimeEventNode final : public EventTrigger<> {
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onMinuteTimeEvent, on, &OnMinuteTimeEventNode::OnMinute);
    }
    // Fires at every such event and not only at the first, because the subscription is kept.
    void OnMinute() { Fire(false); }
};

class OnChangeDaytimeEventNode final : public EventTrigger<> {
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onChangeDaytime, on, &OnChangeDaytimeEventNode::OnChange);
    }
    void OnChange() { Fire(false); }
};

/// Fires at a matching theft and, with "denySteal", refuses it: this one and every later match while it listens.
class OnTryStealEventNode final : public EventTrigger<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        keys.WhenPresent("filterName", filterName)
            .WhenPresent("filterItemName", filterItemName)
            .WhenPresent("denySteal", denySteal);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onTryStealEvent, on, &OnTryStealEventNode::OnTrySteal);
    }
    // The result answers the one who raised the event: true refuses the theft, false raises no
    // objection from this node. A theft that fails either filter is answered with false and does
    // not fire.
    bool OnTrySteal(Who victim, What item)
    {
        // A missing victim has an empty name, so it can only pass when the expanded filter is
        // empty too.
        if (!filterName.empty() && NameOf(victim ? &*victim : nullptr) != Expand(filterName))
            return false;
        if (!filterItemName.empty() && !(item && item->Prototype() && item->Prototype()->Name() == filterItemName))
            return false;
        // Fires whether or not the theft is refused; "denySteal" changes only the answer.
        Fire(false);
        return denySteal;
    }

    std::string filterName;
    std::string filterItemName;
    bool denySteal = false;
};

class OnVehicleVehicleFuelFinishedNode final : public EventTrigger<> {
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onVehicleFuelFinished, on, &OnVehicleVehicleFuelFinishedNode::OnFuelFinished);
    }
    void OnFuelFinished() { Fire(false); }
};

using Command = GameEvents::CommunicationEventType;

/// The "command" key of the communication nodes.
struct CommandKey {
    // Shared by the sending and the listening node, so both read the command under the same key.
    // Left out, it stays None, which the listener never accepts.
    void Describe(NodeKeys& keys) { keys.WhenPresent("command", command); }
    Command command = Command::None;
};

/// Sends the command from the owner's character: yes when it was accepted.
class SendCommunicationCommandNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        YesNoNode::DescribeKeys(keys);
        _command.Describe(keys);
    }
    bool Test() override
    {
        // The yes or no branch follows the answer to the command, so a refusal is an ordinary
        // outcome here and not an error.
        return RequireComponent<CharacterComponent>(sceneObject)->SendCommunicatioCommand(_command.command);
    }

    CommandKey _command;
};

/// Whether the owner's character holds a mutual link; a one-sided one is dropped by the asking.
class HasCommunicationNode final : public YesNoNode<> {
    bool Test() override { return RequireComponent<CharacterComponent>(sceneObject)->HasCommunication(); }
};

/// The owner's side of the protocol: it links, talks and closes for its character, and goes on accepting after it
/// fired, until its script stops.
class OnCharacterCommunicationCommandEventNode final : public EventTrigger<> {
    // The radius handed to the search for a partner, when a Connect names no target.
    static constexpr float SearchRadius = 5.0f;

    void DescribeKeys(NodeKeys& keys) override
    {
        EventTrigger::DescribeKeys(keys);
        _command.Describe(keys);
    }
    void Listen(GameEvents& events, bool on) override
    {
        Toggle(this, events.onCharacterCommunicationCommandEvent, on,
               &OnCharacterCommunicationCommandEventNode::OnCommand);
    }

    // Sees the commands of all characters and accepts only those that concern its owner, which it
    // recognises by name. True means that the command was accepted.
    bool OnCommand(Command command, Who target, Who initiator)
    {
        // Empty once the owner is gone; characters with a name then no longer match.
        const std::string owner = sceneObject ? sceneObject->Name() : std::string();
        // A search for a partner, asked of the initiator's own node.
        if (command == Command::Connect && !target && initiator && NameOf(&*initiator) == owner)
            return initiator->TryToBeginCommunication(SearchRadius);
        // Comes after the search above on purpose: a search has no target and would be turned away
        // here. It also means that the search is answered whatever "command" this node has, and
        // without firing.
        if (!target || NameOf(&*target) != owner || command != _command.command)
            return false;
        switch (command) {
        case Command::Close:
            // The link is closed before the node fires, so the children start with this side
            // already free.
            target->CloseCommunication();
            Fire(false);
            return true;
        // Talk only fires: it neither checks nor changes the link keys.
        case Command::Talk:
            Fire(false);
            return true;
        case Command::Connect:
            // Both sides are checked before either is written, so a refusal leaves no half-made
            // link.
            if (!initiator || !CanLink(*target) || !CanLink(*initiator))
                return false;
            // Each side stores the other's name: if "Anna" calls "Boris", Anna's entity gets
            // "Boris" and Boris's gets "Anna". Both writes are needed for the link to be mutual.
            initiator->GetEntity()->AddKeyValue(CommunicationKey, NameOf(&*target));
            target->GetEntity()->AddKeyValue(CommunicationKey, NameOf(&*initiator));
            Fire(false);
            return true;
        case Command::None:
            break;
        }
        return false;
    }

    // A character can link only while it is alive and idle: not fighting, talking, acting or
    // asleep. The mere presence of the link key, whatever its value, refuses a second partner.
    static bool CanLink(const CharacterComponent& character)
    {
        const Shared<Entity> entity = character.GetEntity();
        return entity && !character.IsDead() && !character.InBattle() && !character.InDialog &&
               !character.HasAction() && !character.InSleepState() && !entity->HasKey(CommunicationKey);
    }

    static constexpr std::string_view CommunicationKey = "__COMMUNICATIONOBJ";

    CommandKey _command;
};

} // namespace

// A new trigger class in this file has to be added to this list, or it is not registered with
// `ClassCreator`.
void RegisterEventTriggerNodes()
{
    ClassCreator::Register<OnInvetoryOpenEventNode, StunEventNode, PlayerTakeItemEventNode, OnTakeItemEventNode,
                           CharacterConsumableApplyNode, DestroyDestructibleNode, CharacterKillEventNode,
                           OnCharacterWantBattleEventNode, OnDialogEventNode, OnLockInteractEventNode,
                           OnMinuteTimeEventNode, OnChangeDaytimeEventNode, OnTryStealEventNode,
                           OnVehicleVehicleFuelFinishedNode, SendCommunicationCommandNode, HasCommunicationNode,
                           OnCharacterCommunicationCommandEventNode>();
}

} // namespace Zelk

/*
 * Offers scripts a set of events to subscribe to, and game code the methods that announce them. An
 * Event only notifies, while a Question brings back a bool that the announcing method returns.
 * Subscriptions last across battles, but ResetEvents ends all except those of three events that it
 * carries over.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

// These types appear below only by reference or inside Ref and Shared, so declarations are enough.
class CharacterComponent;
class EntityComponent;
class Item;
class LockerComponent;

/// How the world tells scripts what happened.
class GameEvents {
public:
    NESTED_NAMED_ENUM(DialogEventType, DialogBegin, DialogEnd);
    NESTED_NAMED_ENUM(LockInteractEventType, LockOpen, LockClose, LockCrack, LockPick);
    NESTED_NAMED_ENUM(CommunicationEventType, None, Close, Connect, Talk);

    using Who = const Ref<CharacterComponent>&;
    using What = const Shared<Item>&;

    using OnInvetoryOpenEvent = Event<>;
    using OnStunEvent = Event<>;
    using OnPlayerTakeItemEvent = Event<What>;
    using OnTakeItemEvent = Event<const std::string&, What>;
    using OnPlayerConsumableApplyEvent = Event<What, Who>;
    using OnDestroyDestructibleEvent = Event<const Ref<EntityComponent>&>;
    using OnCharacterKillEvent = Event<Who, Who>;
    using OnCharacterWantBattleEvent = Event<Who, Who>;
    using OnDialogEvent = Event<const Ref<EntityComponent>&, DialogEventType>;
    using OnLockInteractEvent = Event<const Ref<LockerComponent>&, LockInteractEventType>;
    using OnMinuteTimeEvent = Event<>;
    using OnChangeDaytime = Event<>;
    using OnTryStealEvent = engine::Question<Who, What>;
    using OnVehicleFuelFinishedEvent = Event<>;
    using OnCharacterCommunicationCommandEvent = engine::Question<CommunicationEventType, Who, Who>;

    // Survives ResetEvents, which rebuilds the object with designated initialisers. That needs the
    // class to stay an aggregate, without constructors, private fields or virtual methods, and the
    // events named there to keep their relative order here.
    OnInvetoryOpenEvent onInvetoryOpen;
    OnStunEvent onStun;
    // Carries the item alone; onTakeItem also tells the owner's name.
    OnPlayerTakeItemEvent onPlayerTakeItem;
    OnTakeItemEvent onTakeItem;
    OnPlayerConsumableApplyEvent onPlayerConsumableApply;
    OnDestroyDestructibleEvent onDestroyDestructible;
    // Victim first, attacker second. Both have the same type, so the compiler does not notice
    // swapped arguments.
    OnCharacterKillEvent onCharacterKillEvent;
    OnCharacterWantBattleEvent onCharacterWantBattleEvent;
    OnDialogEvent onDialogEvent;
    OnLockInteractEvent onLockInteractEvent;
    OnMinuteTimeEvent onMinuteTimeEvent;
    // Survives ResetEvents, so a listener that dies with its level must remove itself.
    OnChangeDaytime onChangeDaytime;
    // A question, because the one who announces the theft needs to know whether to go on.
    OnTryStealEvent onTryStealEvent;
    OnVehicleFuelFinishedEvent onVehicleFuelFinished;
    // Survives ResetEvents. The target comes before the initiator, again two arguments of one
    // type.
    OnCharacterCommunicationCommandEvent onCharacterCommunicationCommandEvent;

    // The announcing methods are const, so code that holds a const GameEvents can announce but
    // cannot call ResetEvents.
    void OnInvetoryOpen() const;
    void OnStun() const;
    void OnPlayerTakeItem(What item) const;
    void OnTakeItem(const std::string& ownerName, What item) const;
    void OnPlayerConsumableApply(What item, Who participant) const;
    void OnDestroyDestructible(const Ref<EntityComponent>& destructible) const;
    void OnCharacterKill(Who victim, Who attacker) const;
    void OnCharacterWantBattle(Who victim, Who aggressor) const;
    void OnDialog(const Ref<EntityComponent>& entity, DialogEventType type) const;
    void OnLockInteract(const Ref<LockerComponent>& lockObj, LockInteractEventType interactType) const;
    void OnMinuteTime() const;
    void DoChangeDaytime() const;
    /// Whether a script has taken the attempt over.
    bool OnTrySteal(Who victim, What item) const;
    void OnVehicleFuelFinished() const;
    /// For `Connect`, whether the target accepts.
    bool OnCharacterCommunicationCommand(CommunicationEventType command, Who target, Who initiator) const;

    /// At a level change: the old level's scripts stop hearing even if they never unsubscribed.
    void ResetEvents();

    void OnBattleBegin() const {}
    void OnBattleEnd() const;
};

} // namespace Zelk

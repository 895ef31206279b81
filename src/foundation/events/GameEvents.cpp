/*
 * Passes news from the game to script listeners and carries out the end of a battle. Most methods
 * hand their arguments straight to the matching event; the two that return bool use Ask and give
 * its answer to the caller. OnBattleEnd raises no event of this class but calls the parties
 * concerned one after another.
 */
#include "foundation/events/GameEvents.h"

#include "combat/control/PlayerControl.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/results/CharacterResults.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void GameEvents::OnInvetoryOpen() const
{
    onInvetoryOpen.Raise();
}

void GameEvents::OnStun() const
{
    onStun.Raise();
}

void GameEvents::OnPlayerTakeItem(What item) const
{
    onPlayerTakeItem.Raise(item);
}

void GameEvents::OnTakeItem(const std::string& ownerName, What item) const
{
    onTakeItem.Raise(ownerName, item);
}

void GameEvents::OnPlayerConsumableApply(What item, Who participant) const
{
    onPlayerConsumableApply.Raise(item, participant);
}

void GameEvents::OnDestroyDestructible(const Ref<EntityComponent>& destructible) const
{
    onDestroyDestructible.Raise(destructible);
}

void GameEvents::OnCharacterKill(Who victim, Who attacker) const
{
    onCharacterKillEvent.Raise(victim, attacker);
}

void GameEvents::OnCharacterWantBattle(Who victim, Who aggressor) const
{
    onCharacterWantBattleEvent.Raise(victim, aggressor);
}

void GameEvents::OnDialog(const Ref<EntityComponent>& entity, DialogEventType type) const
{
    onDialogEvent.Raise(entity, type);
}

void GameEvents::OnLockInteract(const Ref<LockerComponent>& lockObj, LockInteractEventType interactType) const
{
    onLockInteractEvent.Raise(lockObj, interactType);
}

void GameEvents::OnMinuteTime() const
{
    onMinuteTimeEvent.Raise();
}

void GameEvents::DoChangeDaytime() const
{
    onChangeDaytime.Raise();
}

bool GameEvents::OnTrySteal(Who victim, What item) const
{
    return onTryStealEvent.Ask(victim, item);
}

void GameEvents::OnVehicleFuelFinished() const
{
    onVehicleFuelFinished.Raise();
}

bool GameEvents::OnCharacterCommunicationCommand(CommunicationEventType command, Who target, Who initiator) const
{
    return onCharacterCommunicationCommandEvent.Ask(command, target, initiator);
}

// The braces build a fresh object: the three named events are copied from the old one, and every
// other event starts empty. The new object is complete before the assignment overwrites anything.
// An event added to the class is cleared here unless it is named too.
void GameEvents::ResetEvents()
{
    *this = {.onInvetoryOpen = onInvetoryOpen,
             .onChangeDaytime = onChangeDaytime,
             .onCharacterCommunicationCommandEvent = onCharacterCommunicationCommandEvent};
}

void GameEvents::OnBattleEnd() const
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    // Experience is dealt with first, before the OnBattleEnd of any character runs.
    game->experienceDataHolder().OnBattleEnd();
    const Ref<PlayerControl> player = game->Player();
    // The player may exist without a character component, so the steps below test the two
    // separately.
    const Ref<CharacterComponent> component = player ? player->GetCharacterComponent() : nullptr;
    if (component)
        component->OnBattleEnd();
    for (const Ref<CharacterComponent>& teamMate : game->GetAllTeamMates()) {
        if (teamMate)
            teamMate->OnBattleEnd();
    }
    // The player control hears of the end only after its character and the team mates have handled
    // theirs.
    if (player)
        player->OnEndBattle();
    if (const Ref<PlayerHUD>& hud = game->HUD(); hud && !hud->HasWaitState())
        hud->PlayUISound(hud->m_Sounds.m_BattleEnd);
    // The battle is counted for the player's own character only, not for team mates.
    if (const Shared<Character> character = component ? component->GetCharacter() : nullptr)
        character->results().AddData(CharacterResults::Data::Battles, 1);
}

} // namespace Zelk

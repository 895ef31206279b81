/*
 * Sorts the characters of the game world into TeamMates and a list of candidates, and moves them
 * between the two when their caps change. OnEnable listens for behaviors and passes those already
 * present through the same handler; OnDisable stops listening and passes them through the removal
 * handler, which also ends their caps subscriptions. TeamMates is observable, so its listeners
 * follow these moves.
 */
#include "hud/overlays/TeamMatesModel.h"

#include "foundation/entities/BehaviorComponent.h"
#include "foundation/observables/ObservableSet.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

// A null reference or a character without data counts as no team mate, so callers need no check of
// their own.
bool ListedAsTeamMate(const Ref<CharacterComponent>& character)
{
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    return data && data->IsTeammate();
}

} // namespace

void TeamMatesModel::OnEnable()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    game->Behaviors().OnItemAdded.Add(this, &TeamMatesModel::OnBehaviorAdded);
    game->Behaviors().OnItemRemoved.Add(this, &TeamMatesModel::OnBehaviorRemoved);
    for (const Ref<BehaviorComponent>& behavior : game->Behaviors())
        OnBehaviorAdded(behavior);
}

void TeamMatesModel::OnDisable()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    game->Behaviors().OnItemAdded.Remove(this, &TeamMatesModel::OnBehaviorAdded);
    game->Behaviors().OnItemRemoved.Remove(this, &TeamMatesModel::OnBehaviorRemoved);
    // The behaviors are copied first, so that the loop below doesn't walk the live collection
    // while listeners of TeamMates react to the removals.
    std::vector<Ref<BehaviorComponent>> behaviors;
    for (const Ref<BehaviorComponent>& behavior : game->Behaviors())
        behaviors.push_back(behavior);
    for (const Ref<BehaviorComponent>& behavior : behaviors)
        OnBehaviorRemoved(behavior);
}

void TeamMatesModel::OnBehaviorAdded(const Ref<BehaviorComponent>& behavior)
{
    // Behaviors that are not characters give null here and are ignored.
    const Ref<CharacterComponent> character = behavior.As<CharacterComponent>();
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    if (!data)
        return;
    // The callback receives the new caps but not whose they are, which is why OnCapsChanged
    // searches a whole list.
    _capsSubscriptions.push_back({character, data->Caps.Subscribe(this, &TeamMatesModel::OnCapsChanged)});
    if (data->IsTeammate())
        TeamMates.Add(character);
    else
        _probableTeamMates.push_back(character);
}

void TeamMatesModel::OnBehaviorRemoved(const Ref<BehaviorComponent>& behavior)
{
    const Ref<CharacterComponent> character = behavior.As<CharacterComponent>();
    if (!character)
        return;
    std::erase_if(_capsSubscriptions, [&](CapsSubscription& watched) {
        if (watched.character != character)
            return false;
        // The handle is disposed of before its entry goes, while it can still be reached.
        watched.handle.Dispose();
        return true;
    });
    // A watched character is in one list or the other, so the candidates are searched only when
    // TeamMates did not hold it.
    if (!TeamMates.Remove(character))
        std::erase(_probableTeamMates, character);
}

void TeamMatesModel::OnCapsChanged(Character::CharacterCaps caps)
{
    // None can only cost someone a place among the team mates, so just that list is checked; any
    // other value checks just the candidates.
    if (caps == Character::CharacterCaps::None) {
        // Walking backwards keeps the indexes still to be visited valid after RemoveAt. The member
        // is held in a copy, since it is needed after its entry has gone.
        for (int index = TeamMates.Count() - 1; index >= 0; --index) {
            const Ref<CharacterComponent> member = TeamMates[index];
            if (ListedAsTeamMate(member))
                continue;
            TeamMates.RemoveAt(index);
            _probableTeamMates.push_back(member);
        }
        return;
    }
    for (int index = static_cast<int>(_probableTeamMates.size()) - 1; index >= 0; --index) {
        const Ref<CharacterComponent> candidate = _probableTeamMates[static_cast<std::size_t>(index)];
        if (!ListedAsTeamMate(candidate))
            continue;
        _probableTeamMates.erase(_probableTeamMates.begin() + index);
        TeamMates.Add(candidate);
    }
}

} // namespace Zelk

#include "game/Game.h"

#include "engine/core/Scalar.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/observables/ObservableSet.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

std::vector<Ref<CharacterComponent>> Game::GetAllCharacters() const
{
    std::vector<Ref<CharacterComponent>> characters;
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        if (const Ref<CharacterComponent> character = behavior.As<CharacterComponent>())
            characters.push_back(character);
    }
    return characters;
}

void Game::GetAllCharactersInDistanceNoAlloc(std::vector<Ref<CharacterComponent>>& list, const Vector3& position,
                                             float distance) const
{
    list.clear();
    const int squared = engine::ToInt(distance * distance);
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        const Ref<CharacterComponent> character = behavior.As<CharacterComponent>();
        if (character && character->IsInDistance(position, squared))
            list.push_back(character);
    }
}

Ref<CharacterComponent> Game::FindCharacterById(std::int32_t id) const
{
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        if (behavior && behavior->InstanceID() == id)
            return behavior.As<CharacterComponent>();
    }
    return nullptr;
}

Ref<CharacterComponent> Game::FindCharacterByName(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        if (behavior && behavior->Name() == name)
            return behavior.As<CharacterComponent>();
    }
    return nullptr;
}

/// By their place among their siblings, which is the party's order.
std::vector<Ref<CharacterComponent>> Game::GetAllTeamMates() const
{
    std::vector<Ref<CharacterComponent>> mates;
    GetAllTeamMatesNoAlloc(mates);
    std::ranges::stable_sort(mates, {},
                             [](const Ref<CharacterComponent>& mate) { return mate->GetSceneObject().SiblingIndex(); });
    return mates;
}

void Game::GetAllTeamMatesNoAlloc(std::vector<Ref<CharacterComponent>>& list) const
{
    list.clear();
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        const Ref<CharacterComponent> character = behavior.As<CharacterComponent>();
        if (character && character->IsTeamMate())
            list.push_back(character);
    }
}

} // namespace Zelk

#include "game/world/CharactersZone.h"

#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

void CharactersZone::Describe(engine::Type<CharactersZone>& type)
{
    type.Field("filter", &CharactersZone::filter);
}

Ref<CharacterComponent> CharactersZone::GetCharacterComponentFromCollider(engine::Collider& collider) const
{
    Ref<CharacterComponent> character = CharacterComponent::OfCollider(Ref<engine::Collider>(&collider));
    if (character && filter == Filter::OnlyPlayerOrTeammate && !character->IsPlayerOrTeammate())
        return nullptr;
    return character;
}

void CharactersZone::OnCharacterEnter(const Ref<CharacterComponent>&) {}

void CharactersZone::OnCharacterExit(const Ref<CharacterComponent>&) {}

void CharactersZone::OnTriggerEnter(engine::Collider& other)
{
    const Ref<CharacterComponent> character = GetCharacterComponentFromCollider(other);
    if (!character)
        return;
    const auto counted =
        std::find_if(_shown.begin(), _shown.end(), [&](const auto& entry) { return entry.first == character; });
    if (counted != _shown.end()) {
        ++counted->second;
        return;
    }
    _shown.emplace_back(character, 1);
    OnCharacterEnter(character);
}

void CharactersZone::OnTriggerExit(engine::Collider& other)
{
    // Without the filter: one who came in as a team mate and has since left the party must still go out, or the
    // area would count them inside for ever.
    const Ref<CharacterComponent> character = CharacterComponent::OfCollider(Ref<engine::Collider>(&other));
    if (!character)
        return;
    const auto counted =
        std::find_if(_shown.begin(), _shown.end(), [&](const auto& entry) { return entry.first == character; });
    if (counted == _shown.end() || --counted->second > 0)
        return;
    _shown.erase(counted);
    OnCharacterExit(character);
}

void CharactersZone::OnDisable()
{
    if (_shown.empty())
        return;
    // The list is emptied first, so that a hook that comes back here finds nobody inside.
    std::vector<std::pair<Ref<CharacterComponent>, int>> inside = std::exchange(_shown, {});
    for (const auto& [character, colliders] : inside) {
        if (character)
            OnCharacterExit(character);
    }
}

} // namespace Zelk

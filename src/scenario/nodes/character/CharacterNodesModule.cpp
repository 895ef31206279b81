/*
 * Runs the character nodes' registration functions in one call and holds the lookups those nodes
 * share. A lookup that finds nothing throws std::runtime_error with a readable reason, so a node
 * can use the result without a null test.
 */
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

void RegisterCharacterNodes()
{
    RegisterCharacterMovementNodes();
    RegisterCombatNodes();
    RegisterCharacterTestNodes();
    RegisterAnimationNodes();
    RegisterFactionNodes();
    RegisterPartyNodes();
    RegisterPlacementNodes();
}

CharacterComponent& RequireCharacterOn(const Ref<SceneObject>& object)
{
    // Must come first: the lookup and the message below both go through the object.
    if (!object)
        throw std::runtime_error("there is no object");
    const Ref<CharacterComponent> character = object->GetComponent<CharacterComponent>();
    if (!character)
        throw std::runtime_error(object->Path() + " is no character");
    return *character;
}

CharacterComponent& RequirePlayerCharacter()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        throw std::runtime_error("there is no player");
    return *player;
}

Character& RequireRecord(const CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    if (!record)
        throw std::runtime_error(character.GetSceneObject().Path() + " has no character record");
    // The local share ends here, so the reference lasts only while another owner keeps the record.
    return *record;
}

bool MatchesFilter(const std::string& name, std::string_view filter)
{
    if (filter.starts_with('/'))
        filter.remove_prefix(1);
    // Searching from index 1 means "P" misses "Point" but "/oint" finds it; an empty filter
    // matches every name except an empty one.
    const std::size_t at = name.find(filter, 1);
    return at != std::string::npos;
}

Ref<SceneObject> RequireSceneObject(const std::string& name, std::string_view what)
{
    Ref<SceneObject> object = engine::Scene::Find(name);
    if (!object)
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", what, name));
    return object;
}

} // namespace Zelk

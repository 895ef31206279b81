/*
 * Builds the smallest set of game objects that rule and scene tests need: a role, a character
 * record of that role, and a body through which the running game takes the record for its player.
 */
#include "support/Characters.h"

#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk::test {

Shared<CharacterProto> MakeRole(bool storeStats)
{
    Shared<CharacterProto> role = MakeShared<CharacterProto>();
    role->SetName("Tester");
    role->StoreStats = storeStats;
    CharacterProtoStats::StoredForm average;
    // Only Perception is set by hand; the other values are StoredForm's own defaults.
    average.Perception = 5;
    role->Stats.LoadStoredValues(average);
    return role;
}

Shared<Character> MakeCharacter(Character::CharacterCaps caps)
{
    Shared<Character> character = MakeShared<Character>();
    character->SetCharProto(MakeRole());
    character->Caps.Set(caps);
    // Zero time passes, yet the tick applies what is computed per tick.
    character->Tick(0);
    return character;
}

Ref<CharacterComponent> StandInAsPlayer(const Shared<Character>& record)
{
    const Ref<SceneObject> object = engine::Scene::Create("Player");
    const Ref<CharacterComponent> body = object->AddComponent<CharacterComponent>();
    // The record goes in first, so the controller receives a body that already has its character.
    body->SetEntity(record);
    const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
    control->SetCharacterComponent(body);
    Game::World()->SetPlayer(control);
    return body;
}

void SetWorldTime(std::int64_t milliseconds)
{
    Game::World()->worldTime().SetStartWorldTime(milliseconds);
}

} // namespace Zelk::test

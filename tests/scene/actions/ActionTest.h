#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"

namespace Zelk::test {

/// People on an open walk grid of 7 by 7 cells, each with a body that picking and sight queries find, and an
/// animator to play their gestures.
class ActionTest : public PathTest {
protected:
    static constexpr int StartAP = 10;
    static constexpr std::string_view FistPath = "Entities/Weapon/Fist";

    ActionTest()
    {
        // The game's first frame sets the factions up afresh.
        RunFrames(1);
        WriteContent(std::string(FistPath) + ".asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed"})");
        Game::World()->gameEvents().onLockInteractEvent.Add(
            this,
            [this](const Ref<LockerComponent>&, GameEvents::LockInteractEventType type) { heard.push_back(type); });
    }

    Ref<CharacterComponent>
    Person(std::string_view name, Character::CharacterCaps caps = Character::CharacterCaps::None, Vector3 position = {})
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "{}", "layer": "Character", "position": [{}, {}, {}],
                "components": {{"CharacterComponent": {{}}, "CapsuleCollider": {{}}, "Animator": {{}}}}}})",
            name, position.x, position.y, position.z));
        object->SetName(std::string(name));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        const Shared<Character> record = MakeCharacter(caps);
        record->SetCreatureProto(BodyOf());
        record->SetAP(StartAP);
        person->SetEntity(record);
        return person;
    }

    /// A body of that kind, which fights with its fists when its hands are empty.
    static Shared<CreatureProto> BodyOf(CreatureProto::CreatureType type = CreatureProto::CreatureType::Human)
    {
        Shared<CreatureProto> body = MakeShared<CreatureProto>();
        body->creatureType = type;
        body->Unarmed1 = {WeaponProtoRef(std::string(FistPath))};
        body->Unarmed2 = body->Unarmed1;
        return body;
    }

    static int AP(const CharacterComponent& person) { return person.GetCharacter()->AP(); }

    Pathfinder& grid = Grid({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    std::vector<GameEvents::LockInteractEventType> heard;
};

} // namespace Zelk::test

#pragma once

#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"

namespace Zelk::test {

/// People with the game's own body, skeleton and animator, over a walk grid drawn as text.
class CharacterTest : public PathTest {
protected:
    /// Not started until the next frame.
    Ref<CharacterComponent> MakePerson(Character::CharacterCaps caps, const Vector3& position = {1, 0, 1})
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "Person", "position": [{}, {}, {}], "components": {{"CharacterComponent": {{}},
                "CapsuleCollider": {{}}}}, "children": [{{"name": "Body", "template": "Models/Characters/Male/Male",
                "components": {{"Animator": {{"controller": "Models/Characters/Male/MaleAnimTree"}},
                "CharacterSkeleton": {{"HipsLink": "Hips", "WeaponLink": "@WeaponLink"}}}}}}]}})",
            position.x, position.y, position.z));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        person->SetEntity(MakeCharacter(caps));
        return person;
    }
};

} // namespace Zelk::test

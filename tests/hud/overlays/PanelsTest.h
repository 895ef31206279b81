#pragma once

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {

/// A running game whose player is a bare character, for the panels of the game screen to read.
class PanelsTest : public GameTest {
protected:
    PanelsTest()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        control = object->AddComponent<PlayerControl>();
        player = object->AddComponent<CharacterComponent>();
        player->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
        RunFrames();
        // The character takes a controller of its own as it starts.
        control = Game::World()->Player();
    }

    Character& Data() const { return *player->GetCharacter(); }
    static void SetInBattle(bool inBattle) { Game::World()->battle().mInBattle = inBattle; }

    Ref<PlayerControl> control;
    Ref<CharacterComponent> player;
};

} // namespace Zelk::test

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "game/Game.h"

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace Zelk {

/// The character screen of older layouts: it only checks that the character can set out and takes a difficulty.
class CreateCharMenu final : public engine::Component {
public:
    static void Describe(engine::Type<CreateCharMenu>& type);

    void CheckNewGame(const Ref<SceneObject>& msg);
    void ShowDifficultMenu(const Ref<SceneObject>& difficultScreen);
    void SetDifficult(Game::GameDifficult difficult);
    void CreateNewGame(Game::GameDifficult difficult);
    /// Quits the application.
    void Exit();

private:
    Ref<engine::Button> _createButton;
    Ref<engine::Button> _closeButton;
    Ref<SceneObject> _difficultScreen;
    Ref<SceneObject> _info;
};

/// Sat on the difficulty toggles of an older layout; the choice is made elsewhere.
class DifficultSelector final : public engine::Component {
public:
    static void Describe(engine::Type<DifficultSelector>& type);

    void SetDifficult(const Ref<engine::Toggle>& toggle);
};

} // namespace Zelk

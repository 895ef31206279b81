#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "game/Game.h"

namespace Zelk {

/// The main menu's controller, on the menu's backdrop "Level" in the scene "MainMenu". It places the menu canvas that
/// suits the device and slides its panel in. While it is enabled the in-game HUD stays hidden and the player idle;
/// the backdrop, and with it the controller, goes when a level comes.
class MainMenu final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenu>& type);

    static constexpr std::string_view TabletCanvas = "Mobile/MainMenuCanvas";
    static constexpr std::string_view PhoneCanvas = "Mobile/Phone/UI/MainMenuCanvasPhone";
    /// Set to 1 by whoever wants the credits to open with the next menu; read once and deleted.
    static constexpr std::string_view ShowCreditsKey = "SHOW_CREDITS";
    /// How long the backdrop shows alone before the panel slides in.
    static constexpr float PanelDelaySeconds = 1.0f;
    /// On the command line, closes the game once the menu has shown: a check that a machine can run it.
    static constexpr std::string_view QuitAtMenuOption = "-quitatmenu";
    /// How long the menu stays up before that option closes the game.
    static constexpr float QuitAtMenuSeconds = 1.0f;

    /// Places the menu canvas anew, as after a change of input device, and slides its panel in again.
    void LoadHud();

    // The older layouts start a game through these.
    /// Shows `msg` when the character is too dull to play.
    void CheckNewGame(const Ref<SceneObject>& msg);
    /// Shows the difficulty screen when the character is bright enough.
    void ShowDifficultMenu(const Ref<SceneObject>& difficultScreen);
    void SetDifficult(Game::GameDifficult difficult);
    /// Begins a new game with the tutorial; the argument is not used.
    void CreateNewGame(Game::GameDifficult difficult);

    const Ref<SceneObject>& CanvasObject() const { return _canvas; }
    const Ref<SceneObject>& Hud() const { return _hud; }
    const Ref<SceneObject>& Credits() const { return _credits; }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    engine::Routine ShowPanelLater();
    void ShowCreditsOnRequest();

    Ref<Transform> _levelNode;
    Ref<SceneObject> _canvas;
    Ref<SceneObject> _hud;
    Ref<SceneObject> _credits;
    engine::RoutineHandle _panelRoutine;
};

} // namespace Zelk

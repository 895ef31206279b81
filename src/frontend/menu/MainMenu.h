#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The main menu's controller, on the menu's backdrop "Level" in the scene "MainMenu". While it is enabled the
/// in-game HUD stays hidden and the player idle; the backdrop, and with it the controller, goes when a level comes.
class MainMenu final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenu>& type);

    /// Begins a new game with the character that is made.
    void NewGame();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The main menu's controller, beside `Game` in the scene "MainMenu".
class MainMenu final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenu>& type);

    /// Begins a new game with the character that is made.
    void NewGame();

private:
    void Start() override;
};

} // namespace Zelk

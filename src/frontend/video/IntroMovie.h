#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The start-up scene's film: it plays, then the next scene is loaded. With films switched off, or no film on its
/// object, the main menu is loaded at once.
class IntroMovie final : public engine::Component {
public:
    static constexpr std::string_view MainMenuScene = "MainMenu";

    static void Describe(engine::Type<IntroMovie>& type);

    /// The scene that follows the film.
    std::string nextLevel;

private:
    void Start() override;
};

} // namespace Zelk

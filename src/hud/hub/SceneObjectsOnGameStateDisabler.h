#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Hides its objects in one state of the game (the main menu, or a level) and shows them in the other.
class SceneObjectsOnGameStateDisabler : public engine::Component {
public:
    NESTED_NAMED_ENUM(DisableState, MainMenu, Game);

    static void Describe(engine::Type<SceneObjectsOnGameStateDisabler>& type);

    DisableState _disableState = DisableState::MainMenu;
    std::vector<Ref<SceneObject>> _objects;

protected:
    void OnEnable() override;

private:
    bool InDisableState() const;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The main menu's Continue control: shown while some slot holds a save, it loads the newest one.
class MainMenuContinueChecker final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenuContinueChecker>& type);

    /// The last of the player's own slots that are looked at.
    static constexpr int LastSlot = 100;

    /// Loads the newest save when `isOn`.
    void OnClicked(bool isOn);
    static int GetSaveCount() { return LastSlot; }

private:
    void Start() override;

    Ref<SceneObject> button;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/hub/CanvasesSwitcher.h"

namespace Zelk::UI {

/// While its object is active, the game lies blurred behind it and its canvas kind is on the HUD's stack. A click on
/// the blur deactivates the object.
class BlurActivator : public engine::Component {
public:
    static void Describe(engine::Type<BlurActivator>& type);

    /// Pops the kind and lifts the blur, once for each activation.
    void Deactivate();

    Utils::CanvasesSwitcher::CanvasKind _canvasToEnableDisableKind = Utils::CanvasesSwitcher::CanvasKind::UI;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isDiactivated = true;
};

} // namespace Zelk::UI

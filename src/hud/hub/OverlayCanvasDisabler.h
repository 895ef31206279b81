#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// While enabled, the HUD's overlay and floating texts are hidden.
class OverlayCanvasDisabler : public engine::Component {
public:
    static void Describe(engine::Type<OverlayCanvasDisabler>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk::UI::Utils {

/// Brings the player's game canvases back when its scene starts: at the end of that frame they are pushed onto an
/// empty stack, or laid beneath the screens that are open.
class GameCanvasEnabler : public engine::Component {
public:
    static void Describe(engine::Type<GameCanvasEnabler>& type);

protected:
    void Start() override;

private:
    engine::Routine EnableAtEndOfFrame();
};

} // namespace Zelk::UI::Utils

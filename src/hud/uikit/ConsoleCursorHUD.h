#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The cursor that a gamepad moves over the game.
class ConsoleCursorHUD : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleCursorHUD>& type);

    void SetMode(int mode);
};

} // namespace Zelk

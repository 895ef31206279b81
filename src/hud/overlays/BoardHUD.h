#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The bar at the bottom of the game screen: the active hand, the hand and mode buttons, HP and action points.
class BoardHUD : public engine::Component {
public:
    static void Describe(engine::Type<BoardHUD>& type);

    void Invalidate();
};

} // namespace Zelk

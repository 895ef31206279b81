#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The control that ends the player's battle turn.
class TurnSkipHUD : public engine::Component {
public:
    static void Describe(engine::Type<TurnSkipHUD>& type);
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The row of labels that name the conditions the player's character is under.
class StatusHUD : public engine::Component {
public:
    static void Describe(engine::Type<StatusHUD>& type);
};

} // namespace Zelk

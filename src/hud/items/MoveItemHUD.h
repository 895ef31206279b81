#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Asks how many of a stack to move.
class MoveItemHUD : public engine::Component {
public:
    bool IsShown() const;
};

} // namespace Zelk

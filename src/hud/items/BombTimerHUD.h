#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Sets the seconds before an armed charge goes off.
class BombTimerHUD : public engine::Component {
public:
    bool IsShown() const;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The player's device: quests, rest, date and statistics.
class PdaHUD : public engine::Component {
public:
    /// Its object is active.
    bool IsShown() const;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The trade screen, which also shows pockets and loot.
class BarterHUD : public engine::Component {
public:
    bool IsShown() const;
    void Close();
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// One perk row of the character sheet.
class PerkHUD : public engine::Component {
public:
    /// Fills and shows the sheet's tooltip for the row.
    void ShowInfo();
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/inventory/BaseTeamHUD.h"

namespace Zelk {

class InventorySlot;

/// The older loot screen, between the looter and a pocket.
class PocketHUD : public BaseTeamHUD {
public:
    bool IsShown() const;
    /// Moves the cell's item into the left list (the looter's) and into the right list (the pocket).
    void OnDropLeftZone(const Ref<InventorySlot>& slot);
    void OnDropRightZone(const Ref<InventorySlot>& slot);
};

} // namespace Zelk

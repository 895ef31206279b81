#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The cell of one item in every item list and equipment place.
class InventorySlot : public engine::Component {};

} // namespace Zelk

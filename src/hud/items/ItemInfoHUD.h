#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The description of the item of a slot.
class ItemInfoHUD : public engine::Component {};

} // namespace Zelk

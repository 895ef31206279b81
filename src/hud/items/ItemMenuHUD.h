#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// What can be done with the item of a slot: information, unloading, use, dropping.
class ItemMenuHUD : public engine::Component {};

} // namespace Zelk

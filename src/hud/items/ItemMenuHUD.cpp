#include "hud/items/ItemMenuHUD.h"

#include "engine/core/Type.h"

namespace Zelk {

void ItemMenuHUD::Describe(engine::Type<ItemMenuHUD>&) {}

} // namespace Zelk

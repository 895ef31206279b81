#include "hud/items/ItemMenuHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void ItemMenuHUD::Describe(engine::Type<ItemMenuHUD>&) {}

void ItemMenuHUD::Show(const Vector3&, MenuType)
{
    NotBuiltYet("ItemMenuHUD::Show");
}

void ItemMenuHUD::Hide()
{
    NotBuiltYet("ItemMenuHUD::Hide");
}

} // namespace Zelk

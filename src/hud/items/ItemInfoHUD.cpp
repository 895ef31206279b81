#include "hud/items/ItemInfoHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void ItemInfoHUD::ShowInfo(const engine::Component&, const std::string&, const std::string&, int, int, int, int, float)
{
    NotBuiltYet("ItemInfoHUD::ShowInfo");
}

void ItemInfoHUD::Hide()
{
    NotBuiltYet("ItemInfoHUD::Hide");
}

void ItemInfoHUD::CanShow(bool)
{
    NotBuiltYet("ItemInfoHUD::CanShow");
}

} // namespace Zelk

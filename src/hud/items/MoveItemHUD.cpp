#include "hud/items/MoveItemHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void MoveItemHUD::Describe(engine::Type<MoveItemHUD>&) {}

bool MoveItemHUD::IsShown() const
{
    NotBuiltYet("MoveItemHUD::IsShown");
    return false;
}

void MoveItemHUD::Show(const Shared<Item>&, bool, int, const MoveItemFunction&, const CancelFunction&)
{
    NotBuiltYet("MoveItemHUD::Show");
}

void MoveItemHUD::Dismiss()
{
    NotBuiltYet("MoveItemHUD::Dismiss");
}

} // namespace Zelk

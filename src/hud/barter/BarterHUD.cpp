#include "hud/barter/BarterHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void BarterHUD::Describe(engine::Type<BarterHUD>&) {}

bool BarterHUD::IsShown() const
{
    NotBuiltYet("BarterHUD::IsShown");
    return false;
}

void BarterHUD::Close()
{
    NotBuiltYet("BarterHUD::Close");
}

} // namespace Zelk

namespace Zelk {

void BarterHUD::Show(bool)
{
    NotBuiltYet("BarterHUD::Show");
}

void BarterHUD::Prepare(const BarterContext&)
{
    NotBuiltYet("BarterHUD::Prepare");
}

void BarterHUD::SetDiscount(int)
{
    NotBuiltYet("BarterHUD::SetDiscount");
}

void BarterHUD::SetTreaderLevel(int)
{
    NotBuiltYet("BarterHUD::SetTreaderLevel");
}

} // namespace Zelk

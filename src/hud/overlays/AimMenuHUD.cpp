#include "hud/overlays/AimMenuHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool AimMenuHUD::IsShown() const
{
    NotBuiltYet("AimMenuHUD::IsShown");
    return false;
}

void AimMenuHUD::Show(const Vector3&, CharacterComponent&, CharacterComponent&, const AimHandler&)
{
    NotBuiltYet("AimMenuHUD::Show");
}

} // namespace Zelk

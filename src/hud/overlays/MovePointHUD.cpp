#include "hud/overlays/MovePointHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void MovePointHUD::SetActive(bool)
{
    NotBuiltYet("MovePointHUD::SetActive");
}

void MovePointHUD::SetPosition(const Vector3&)
{
    NotBuiltYet("MovePointHUD::SetPosition");
}

void MovePointHUD::StartBlinking()
{
    NotBuiltYet("MovePointHUD::StartBlinking");
}

} // namespace Zelk

#include "combat/camera/CameraControl.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool CameraControl::WorldViewMode() const
{
    NotBuiltYet("CameraControl::WorldViewMode");
    return false;
}

void CameraControl::SetOrientX(float)
{
    NotBuiltYet("CameraControl::SetOrientX");
}

void CameraControl::SetPosition(const Vector3&)
{
    NotBuiltYet("CameraControl::SetPosition");
}

Vector3 CameraControl::GetLookAtPostion() const
{
    NotBuiltYet("CameraControl::GetLookAtPostion");
    return {};
}

bool CameraControl::IsShaking() const
{
    NotBuiltYet("CameraControl::IsShaking");
    return false;
}

void CameraControl::Shake(float, float, int)
{
    NotBuiltYet("CameraControl::Shake");
}

} // namespace Zelk

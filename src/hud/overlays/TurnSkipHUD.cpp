/*
 * Drives the control through the active flag of its own scene object and reads its state back from
 * there, so no second flag can disagree.
 */
#include "hud/overlays/TurnSkipHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"

namespace Zelk {

void TurnSkipHUD::Describe(engine::Type<TurnSkipHUD>& type)
{
    type.Operation("Show", &TurnSkipHUD::Show).Operation("Hide", &TurnSkipHUD::Hide);
}

void TurnSkipHUD::Show()
{
    GetSceneObject().SetActive(true);
}

void TurnSkipHUD::Hide()
{
    GetSceneObject().SetActive(false);
}

bool TurnSkipHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

} // namespace Zelk

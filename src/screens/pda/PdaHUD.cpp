#include "screens/pda/PdaHUD.h"

#include "engine/scene/SceneObject.h"

namespace Zelk {

bool PdaHUD::IsShown() const
{
    return GetSceneObject().ActiveInHierarchy();
}

} // namespace Zelk

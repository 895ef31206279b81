#include "scene/SceneModule.h"

#include "engine/core/Type.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/GenderLink.h"
#include "scene/body/WeaponLink.h"
#include "scene/path/PathData.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

void RegisterSceneClasses()
{
    engine::Types::Register<Pathfinder, PathBlocker, PathPoints, PlacePoints, PathData>();
    engine::Types::Register<CharacterSkeleton, WeaponLink, MultiWeaponLink, GenderLink>();
}

void ResetScene()
{
    Pathfinder::ResetProcessState();
}

} // namespace Zelk

#include "game/world/GroundObjectsZone.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

std::vector<Ref<SceneObject>> GroundObjectsZone::GetObjects() const
{
    NotBuiltYet("GroundObjectsZone::GetObjects");
    return {};
}

} // namespace Zelk

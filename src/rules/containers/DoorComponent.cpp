#include "rules/containers/DoorComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool DoorComponent::IsOpen() const
{
    NotBuiltYet("DoorComponent::IsOpen");
    return false;
}

} // namespace Zelk

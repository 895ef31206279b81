#include "foundation/entities/TargetableComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void TargetableComponent::InvalidateTargetInfo(int, int)
{
    NotBuiltYet("TargetableComponent::InvalidateTargetInfo");
}

void TargetableComponent::CleanTargetInfo()
{
    if (_targetInfo)
        NotBuiltYet("TargetableComponent::CleanTargetInfo");
}

void TargetableComponent::OnDestroy()
{
    EntityComponent::OnDestroy();
    CleanTargetInfo();
}

} // namespace Zelk

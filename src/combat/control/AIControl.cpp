#include "combat/control/AIControl.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void AIControl::CheckHeal()
{
    NotBuiltYet("AIControl::CheckHeal");
}

Ref<CharacterComponent> AIControl::GetBestTarget(float, bool, bool)
{
    NotBuiltYet("AIControl::GetBestTarget");
    return nullptr;
}

float AIControl::GetFFCth(const Vector3&, const CharacterComponent&)
{
    NotBuiltYet("AIControl::GetFFCth");
    return 0;
}

void AIControl::ProcessPanic(CharacterComponent*)
{
    NotBuiltYet("AIControl::ProcessPanic");
}

void AIControl::WeaponCheck(CharacterComponent::AttackResult)
{
    NotBuiltYet("AIControl::WeaponCheck");
}

} // namespace Zelk

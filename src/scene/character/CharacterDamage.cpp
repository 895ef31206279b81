#include "scene/character/CharacterComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

int CharacterComponent::ChanceToHitByPos(const ITargetable&, int, int, int, bool, int) const
{
    NotBuiltYet("CharacterComponent::ChanceToHitByPos");
    return 0;
}

int CharacterComponent::GetAimAccuracy(Aim)
{
    NotBuiltYet("CharacterComponent::GetAimAccuracy");
    return 0;
}

std::vector<Ref<CharacterComponent>> CharacterComponent::GetTargetsOnFireLine(CharacterComponent&, int, int)
{
    NotBuiltYet("CharacterComponent::GetTargetsOnFireLine");
    return {};
}

bool CharacterComponent::IsEnemy(const CharacterComponent&) const
{
    NotBuiltYet("CharacterComponent::IsEnemy");
    return false;
}

void CharacterComponent::HitDamage(CharacterComponent&, int, int, int, bool&, bool)
{
    NotBuiltYet("CharacterComponent::HitDamage");
}

} // namespace Zelk

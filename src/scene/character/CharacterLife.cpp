#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "foundation/NotBuiltYet.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void CharacterComponent::Cell()
{
    NotBuiltYet("CharacterComponent::Cell");
}

bool CharacterComponent::IsSpecialOrderActive() const
{
    NotBuiltYet("CharacterComponent::IsSpecialOrderActive");
    return false;
}

unsigned CharacterComponent::GetTargetDistance(const Vector3& from, const Vector3& target)
{
    const float across = engine::Distance(Vector2(from.x, from.z), Vector2(target.x, target.z));
    return static_cast<unsigned>((across + 0.5f) * 0.5f);
}

unsigned CharacterComponent::GetTargetDistance(const Vector3& target) const
{
    return GetTargetDistance(GetTransform().Position(), target);
}

} // namespace Zelk

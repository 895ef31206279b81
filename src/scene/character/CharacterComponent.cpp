#include "scene/character/CharacterComponent.h"

#include "foundation/NotBuiltYet.h"
#include "rules/character/Character.h"

namespace Zelk {

Shared<Character> CharacterComponent::GetCharacter() const
{
    return GetEntity().As<Character>();
}

void CharacterComponent::WhoopPopup(const std::string&, const Color&, float, float)
{
    NotBuiltYet("CharacterComponent::WhoopPopup");
}

void CharacterComponent::Heal(int, bool)
{
    NotBuiltYet("CharacterComponent::Heal");
}

bool CharacterComponent::IsHuman() const
{
    NotBuiltYet("CharacterComponent::IsHuman");
    return false;
}

void CharacterComponent::PlayAnim(const std::string&)
{
    NotBuiltYet("CharacterComponent::PlayAnim");
}

bool CharacterComponent::IsDead() const
{
    NotBuiltYet("CharacterComponent::IsDead");
    return false;
}

bool CharacterComponent::InIdleState() const
{
    NotBuiltYet("CharacterComponent::InIdleState");
    return false;
}

} // namespace Zelk

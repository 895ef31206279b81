#include "scene/character/CharacterComponent.h"

#include "combat/control/PlayerControl.h"
#include "foundation/NotBuiltYet.h"
#include "game/Game.h"

namespace Zelk {

bool CharacterComponent::IsPlayer() const
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    return player && player->GetCharacterComponent() == this;
}

bool CharacterComponent::IsTeamMate() const
{
    NotBuiltYet("CharacterComponent::IsTeamMate");
    return false;
}

bool CharacterComponent::IsInited() const
{
    NotBuiltYet("CharacterComponent::IsInited");
    return true;
}

bool CharacterComponent::IsDead() const
{
    NotBuiltYet("CharacterComponent::IsDead");
    return false;
}

bool CharacterComponent::IsMoving() const
{
    NotBuiltYet("CharacterComponent::IsMoving");
    return false;
}

bool CharacterComponent::IsInDistance(const Vector3&, int) const
{
    NotBuiltYet("CharacterComponent::IsInDistance");
    return false;
}

void CharacterComponent::OnLevelOut()
{
    NotBuiltYet("CharacterComponent::OnLevelOut");
}

void CharacterComponent::OnLevelIn()
{
    NotBuiltYet("CharacterComponent::OnLevelIn");
}

void CharacterComponent::ReSpawn()
{
    NotBuiltYet("CharacterComponent::ReSpawn");
}

void CharacterComponent::Stop(bool)
{
    NotBuiltYet("CharacterComponent::Stop");
}

void CharacterComponent::InvalidateWeapon(bool)
{
    NotBuiltYet("CharacterComponent::InvalidateWeapon");
}

void CharacterComponent::Heal(int, bool)
{
    NotBuiltYet("CharacterComponent::Heal");
}

void CharacterComponent::SetVisible(bool)
{
    NotBuiltYet("CharacterComponent::SetVisible");
}

} // namespace Zelk

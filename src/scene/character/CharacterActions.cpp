#include "foundation/NotBuiltYet.h"
#include "foundation/entities/EntityHolder.h"
#include "game/Game.h"
#include "rules/containers/DoorComponent.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void CharacterComponent::ToIdle(bool)
{
    NotBuiltYet("CharacterComponent::ToIdle");
}

void CharacterComponent::UseAnim(UseCallabck, const std::string&)
{
    NotBuiltYet("CharacterComponent::UseAnim");
}

void CharacterComponent::WhoopGiveway(CharacterComponent&)
{
    NotBuiltYet("CharacterComponent::WhoopGiveway");
}

Ref<DoorComponent> CharacterComponent::FindDoorByLockable(const Node& node)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return nullptr;
    for (const Ref<DoorComponent>& door : game->Entities().GetEntities<DoorComponent>()) {
        if (door && door->HasLockPoint(node.GetPosition()))
            return door;
    }
    return nullptr;
}

void CharacterComponent::StopAction()
{
    NotBuiltYet("CharacterComponent::StopAction");
}

bool CharacterComponent::IsSpecialOrderActive() const
{
    NotBuiltYet("CharacterComponent::IsSpecialOrderActive");
    return false;
}

void CharacterComponent::OnUse()
{
    NotBuiltYet("CharacterComponent::OnUse");
}

} // namespace Zelk

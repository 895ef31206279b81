/*
 * Ties a scene component to its entity, which is handed over, loaded from text, or read from
 * mEntityData when first asked for. The component joins the running game's holder on start and on
 * enable, leaves it on disable, and at destruction releases an entity that is not linked to
 * another component.
 */
#include "foundation/entities/EntityComponent.h"

#include "engine/core/Type.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"

namespace Zelk {

void EntityComponent::Describe(engine::Type<EntityComponent>& type)
{
    type.Field("mEntityData", &EntityComponent::mEntityData);
}

const Shared<Entity>& EntityComponent::GetEntity() const
{
    Touch();
    return mEntity;
}

void EntityComponent::Touch() const
{
    // The IsDestroyed check keeps a late call from creating an entity for a dead component. Text
    // that yields no entity leaves mEntity null, so the next call parses it again.
    if (!mEntity && !mEntityData.empty() && !IsDestroyed())
        mEntity = Entity::LoadFromString(mEntityData, const_cast<EntityComponent*>(this));
}

void EntityComponent::SetEntity(Shared<Entity> entity)
{
    mEntity = std::move(entity);
    if (mEntity)
        mEntity->Assign(this);
}

void EntityComponent::LoadEntity(std::string_view text)
{
    // Load sets the back-link but does not invalidate; SetEntity does both through Assign.
    mEntity = Entity::LoadFromString(text, this);
}

void EntityComponent::Reset()
{
    mEntity = nullptr;
    mEntityData.clear();
}

bool EntityComponent::CanUse()
{
    const Shared<Entity>& entity = GetEntity();
    return entity && entity->Prototype() && entity->Prototype()->Takeable;
}

void EntityComponent::Start()
{
    // OnEnable makes the same call; AddEntity ignores a component that is already listed.
    if (const Ref<Game> game = Game::World())
        game->Entities().AddEntity(*this);
}

void EntityComponent::OnEnable()
{
    if (const Ref<Game> game = Game::World())
        game->Entities().AddEntity(*this);
}

void EntityComponent::OnDisable()
{
    if (const Ref<Game> game = Game::World())
        game->Entities().RemoveEntity(*this);
}

void EntityComponent::OnDestroy()
{
    // An entity that has moved on to another component meanwhile keeps its link to that one.
    if (mEntity && (mEntity->GetEntityComponent() == this || !mEntity->GetEntityComponent()))
        mEntity->Release();
    Reset();
}

} // namespace Zelk

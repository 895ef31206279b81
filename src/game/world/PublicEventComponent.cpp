/*
 * Switches its children on or off every frame by whether the game has the event; with no game they
 * are off.
 */
#include "game/world/PublicEventComponent.h"

#include "engine/core/Type.h"

namespace Zelk {

void PublicEventComponent::Describe(engine::Type<PublicEventComponent>& type)
{
    type.Field("publicEvent", &PublicEventComponent::publicEvent);
}

void PublicEventComponent::Update()
{
    const Ref<Game>& game = Game::World();
    const bool shown = game && game->HasPublicEvent(publicEvent);
    for (const Ref<SceneObject>& child : GetSceneObject().Children())
        child->SetActive(shown);
}

} // namespace Zelk

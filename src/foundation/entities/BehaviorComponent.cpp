/*
 * Starts and stops an object's behaviour script through the game world, and lists the component
 * with the game while it is enabled. `PlayBehavior` first raises and empties `onStopUpdate`, so
 * that listeners of the former run let go before the next one begins. That event does not stop the
 * script in the world; `StopState` is called for this by `Deactivate` and by a forced
 * `NeedUpdate`.
 */
#include "foundation/entities/BehaviorComponent.h"

#include "foundation/entities/Behavior.h"
#include "foundation/observables/ObservableSet.h"
#include "game/Game.h"
#include "scenario/runtime/CacheGameData.h"

namespace Zelk {

Shared<Behavior> BehaviorComponent::GetBehavior() const
{
    return GetEntity().As<Behavior>();
}

void BehaviorComponent::PlayBehavior(bool delayed)
{
    StopPrevBehavior();
    const Shared<Behavior> behavior = GetBehavior();
    // Only a missing id means that there is no script; an empty one still has its path loaded.
    if (behavior && behavior->BehaviorID)
        Game::World()->PlayState(CacheGameData::LoadSequenceFromPath(behavior->BehaviorPath()), GetSceneObject(),
                                 delayed);
}

void BehaviorComponent::NeedUpdate(bool forceStopState)
{
    if (forceStopState)
        Game::World()->StopState(GetSceneObject());
    PlayBehavior(true);
}

void BehaviorComponent::StopPrevBehavior()
{
    // Taken first, so that a handler that stops the script again does not come round a second time.
    std::exchange(onStopUpdate, {}).Raise();
}

void BehaviorComponent::Deactivate()
{
    StopPrevBehavior();
    Game::World()->StopState(GetSceneObject());
}

void BehaviorComponent::Start()
{
    TargetableComponent::Start();
    if (const Ref<Game> game = Game::World())
        game->Behaviors().Add(this);
}

void BehaviorComponent::OnEnable()
{
    TargetableComponent::OnEnable();
    // Without a game there is no list to join; `Start` makes the same attempt.
    if (const Ref<Game> game = Game::World())
        game->Behaviors().Add(this);
}

void BehaviorComponent::OnDisable()
{
    TargetableComponent::OnDisable();
    if (const Ref<Game> game = Game::World())
        game->Behaviors().Remove(this);
    StopPrevBehavior();
}

} // namespace Zelk

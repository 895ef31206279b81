#pragma once

#include "foundation/entities/TargetableComponent.h"

namespace Zelk {

class Behavior;

/// Runs its entity's behaviour script.
class BehaviorComponent : public TargetableComponent {
public:
    using OnStopUpdate = Event<>;

    /// Raised once and cleared whenever the script is stopped or restarted, so that its nodes can let go of what they
    /// listen to.
    OnStopUpdate onStopUpdate;

    /// Null when the entity is no `Behavior`.
    Shared<Behavior> GetBehavior() const;

    void PlayBehavior(bool delayed);
    /// Restarts the script, delayed; with `forceStopState` after stopping all scripts of this object.
    void NeedUpdate(bool forceStopState);
    void StopPrevBehavior();
    virtual void Deactivate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk

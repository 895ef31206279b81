#pragma once

#include "foundation/entities/BehaviorComponent.h"

namespace Zelk {

class Interactive;

/// A scripted object of a level. Its prototype's graph runs when it first comes alive, on every use and on Info.
class InteractiveComponent : public BehaviorComponent {
public:
    class UseAction;

    /// Null when the entity is missing or no `Interactive`.
    Shared<Interactive> interactive() const;

    void Use(CharacterComponent& character) override;
    /// The player's Info choice.
    void OnInfo();
    /// The end of a use: 2 action points, then the graph, at once or at the use event of the "Use" animation.
    void OnUsed(CharacterComponent& user);

    void OnExplosion(const Vector3& center, int damage, int r2) override;
    bool ProxyDamage(int damageMax) override;
    void OnAttackTarget(CharacterComponent&) override {}
    bool CanTargetable() const override;
    Vector3 TargetPosition() const override;
    Quaternion TargetRotation() const override;
    bool TargetHasWaitAnimation() const override { return false; }
    int GetTargetAC(bool) const override { return 0; }
    PathCell TargetCell() const override;
    int TargetID() const override { return 0; }

    /// Applies a hit of `d` through the threshold; answers whether any of it counted.
    bool Damage(int d);

protected:
    void Update() override;
    void RunInteract();

private:
    void OnDestroyed();

    bool _isInited = false;
    bool _shouldBeDestroyed = false;
};

/// A fishing place: using it needs a rod in the active hand.
class FishingComponent : public InteractiveComponent {
public:
    class FishAction;

    Shared<Interactive> fishing() const;

    void Use(CharacterComponent& character) override;
    /// The use event of the fishing animation: the place's graph decides the catch.
    void OnFished(CharacterComponent& fisher);
};

/// A plain entity component that scene objects may carry for their dialogs.
class DialogComponent : public EntityComponent {};

} // namespace Zelk

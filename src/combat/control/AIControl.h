#pragma once

#include "scene/character/CharacterComponent.h"
#include "scene/control/CharacterControl.h"

namespace Zelk {

/// The controller of every character but the player, team mates included.
class AIControl : public CharacterControl {
public:
    /// With at least 2 action points and hit points at or below the heal threshold, uses a healing item on itself.
    void CheckHeal();
    /// The best enemy within `dist` of the character, or of the player with `aroundPlayer`; null for none.
    Ref<CharacterComponent> GetBestTarget(float dist, bool checkSneak, bool aroundPlayer);
    /// The chance, 0 to 1, of hitting one of its own side on the line of fire from `from` to the target.
    float GetFFCth(const Vector3& from, const CharacterComponent& bestTarget);
    /// Flees from the target, which may be null, for this turn.
    void ProcessPanic(CharacterComponent* bestTarget);
    /// Reloads an empty weapon or clears a jammed one after an attack order.
    void WeaponCheck(CharacterComponent::AttackResult shootResult);
};

} // namespace Zelk

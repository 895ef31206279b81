#pragma once

#include "scene/control/CharacterControl.h"

namespace Zelk {

class EntityComponent;
class ITargetable;

/// The player's controller.
class PlayerControl : public CharacterControl {
public:
    /// While set, the player's input is ignored.
    bool LockInput = false;
    /// The camera snaps to the player.
    bool CameraSnap = false;
    /// The object whose choices were offered last.
    Ref<EntityComponent> lastInteractive;

    void LevelOut();
    void Reset();
    void ResetManualTarget();
    void OnEndBattle();
    /// While the player aims by hand.
    bool HasManualTarget() const;
    /// The player, or a living team mate, has the perk that shows exact hit points.
    bool HasAlertness() const;
    /// The camera follows the player whenever the player moves.
    static bool CameraAlwaysSnap();
    /// Applies the consumable in hand to the target; with `walk` it first walks within reach.
    void ProcessTarget(ITargetable& target, bool walk);
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"
#include "foundation/entities/ITargetable.h"

namespace Zelk {

/// A point on the ground to aim at: the player's own aim point, a marked cell, or a script's mark.
class ManualTarget : public engine::SharedObject, public ITargetable {
public:
    ManualTarget() = default;
    explicit ManualTarget(const Vector3& point) : position(point) {}

    /// Moving it at all stamps the time of the move.
    void SetTargetPosition(const Vector3& value);
    /// Engine time, in seconds, of the last move.
    float LastUpdateTime() const { return _updateTime; }

    void OnExplosion(const Vector3&, int, int) override {}
    bool ProxyDamage(int) override { return true; }
    void OnAttackTarget(CharacterComponent&) override {}
    bool CanTargetable() const override { return false; }
    Vector3 TargetPosition() const override { return position; }
    Quaternion TargetRotation() const override;
    bool TargetHasWaitAnimation() const override { return false; }
    int GetTargetAC(bool) const override { return 0; }
    /// The grid cell that holds the point.
    PathCell TargetCell() const override;
    int TargetID() const override { return 0; }

    Vector3 position{0};

private:
    float _updateTime = 0;
};

} // namespace Zelk

#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;
struct PathCell;

/// Anything that can be aimed at or damaged.
class ITargetable {
public:
    /// `r2` is the square of the blast's radius in cells.
    virtual void OnExplosion(const Vector3& center, int damage, int r2) = 0;
    /// A hit whose greatest damage is applied directly, as to an object. Answers whether the target took it.
    virtual bool ProxyDamage(int damageMax) = 0;
    virtual void OnAttackTarget(CharacterComponent& cc) = 0;
    virtual bool CanTargetable() const = 0;
    virtual Vector3 TargetPosition() const = 0;
    virtual Quaternion TargetRotation() const = 0;
    virtual bool TargetHasWaitAnimation() const = 0;
    virtual int GetTargetAC(bool headshot) const = 0;
    virtual PathCell TargetCell() const = 0;
    virtual int TargetID() const = 0;

protected:
    virtual ~ITargetable() = default;
};

} // namespace Zelk

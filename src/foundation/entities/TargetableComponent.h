#pragma once

#include "foundation/entities/EntityComponent.h"
#include "foundation/entities/ITargetable.h"

namespace Zelk {

class TargetInfoHUD;

/// An entity component that can be aimed at, and that can show its hit points above itself.
class TargetableComponent : public EntityComponent, public ITargetable {
public:
    /// Shows, updates or hides the floating target info.
    void InvalidateTargetInfo(int hitPoints, int damage);
    void CleanTargetInfo();

protected:
    void OnDestroy() override;

    Ref<TargetInfoHUD> _targetInfo;
};

} // namespace Zelk

#pragma once

#include "foundation/entities/TargetableComponent.h"

namespace Zelk {

/// Shows a lockable object.
class LockerComponent : public TargetableComponent {};

class DoorComponent : public LockerComponent {
public:
    bool IsOpen() const;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class TargetInfoHUD;

/// The HUD's floating target bars, made on first demand and reused.
class TargetInfoPool : public engine::Component {
public:
    /// Null when the pool has given out all that it may.
    Ref<TargetInfoHUD> GetFreeTargetInfo();
    void Release(const Ref<TargetInfoHUD>& info);
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class TargetInfoHUD;

/// The HUD's floating target bars, made on first demand and reused.
class TargetInfoPool : public engine::Component {
public:
    /// The most bars that the pool makes.
    static constexpr int GrowthLimit = 32;

    static void Describe(engine::Type<TargetInfoPool>& type);

    /// Null when the pool has given out all that it may, or has no bar to copy.
    Ref<TargetInfoHUD> GetFreeTargetInfo();
    void Release(const Ref<TargetInfoHUD>& info);

    int GivenOut() const;

    /// The bar that the pool copies.
    Ref<TargetInfoHUD> _prefab;

private:
    struct Slot {
        Ref<TargetInfoHUD> info;
        bool taken = false;
    };

    std::vector<Slot> _slots;
};

} // namespace Zelk

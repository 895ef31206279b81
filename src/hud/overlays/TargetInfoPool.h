#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class TargetInfoHUD;

/// The HUD's floating target labels, made on first demand and reused. A released label fades out by itself, and may
/// be handed out again at once.
class TargetInfoPool : public engine::Component {
public:
    /// The most labels that the pool gives out at once.
    static constexpr int MAX_INFOS_COUNT = 32;

    static void Describe(engine::Type<TargetInfoPool>& type);

    /// Null when the pool has given out all that it may, or has no label to copy. The caller calls `Init` next.
    Ref<TargetInfoHUD> GetFreeTargetInfo();
    void Release(const Ref<TargetInfoHUD>& info);

    int GivenOut() const;

    /// The label that the pool copies.
    Ref<TargetInfoHUD> _template;

private:
    void OnDisable() override;

    struct Slot {
        Ref<TargetInfoHUD> info;
        bool taken = false;
    };

    std::vector<Slot> _slots;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/utils/ObjectPool.h"

#include <memory>

namespace Zelk {

class TargetInfoHUD;

/// The HUD's floating target labels, made on first demand and reused. A released label fades out by itself, and may
/// be handed out again at once.
class TargetInfoPool : public engine::Component {
public:
    /// The growth limit of the pool: it makes new labels while no more than this many are in use.
    static constexpr int MAX_INFOS_COUNT = 32;

    static void Describe(engine::Type<TargetInfoPool>& type);

    /// Null when the pool is at its limit, or has no label to copy. The caller calls `Init` next.
    Ref<TargetInfoHUD> GetFreeTargetInfo();
    void Release(const Ref<TargetInfoHUD>& info);

    int GivenOut() const;

    /// The label that the pool copies.
    Ref<TargetInfoHUD> _template;

private:
    void OnDisable() override;

    Ref<TargetInfoHUD> MakeTargetInfo();

    std::unique_ptr<Common::ObjectPool<Ref<TargetInfoHUD>>> _targetsPool;
};

} // namespace Zelk

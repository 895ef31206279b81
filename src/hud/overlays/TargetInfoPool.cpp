#include "hud/overlays/TargetInfoPool.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/overlays/TargetInfoHUD.h"

#include <algorithm>

namespace Zelk {

void TargetInfoPool::Describe(engine::Type<TargetInfoPool>& type)
{
    type.Field("_prefab", &TargetInfoPool::_prefab);
}

Ref<TargetInfoHUD> TargetInfoPool::GetFreeTargetInfo()
{
    // Bars whose objects went with a level are forgotten.
    std::erase_if(_slots, [](const Slot& slot) { return !slot.info; });
    for (Slot& slot : _slots) {
        if (!slot.taken) {
            slot.taken = true;
            slot.info->GetSceneObject().SetActive(true);
            return slot.info;
        }
    }
    if (!_prefab || static_cast<int>(_slots.size()) >= GrowthLimit)
        return nullptr;
    const Ref<TargetInfoHUD> info = engine::Instantiate(*_prefab, Ref<SceneObject>(&GetSceneObject()));
    if (!info)
        return nullptr;
    info->GetSceneObject().SetActive(true);
    _slots.push_back({info, true});
    return info;
}

void TargetInfoPool::Release(const Ref<TargetInfoHUD>& info)
{
    const auto slot =
        std::find_if(_slots.begin(), _slots.end(), [&](const Slot& held) { return held.info.Get() == info.Get(); });
    if (slot == _slots.end() || !slot->taken)
        return;
    slot->taken = false;
    if (!info)
        return;
    info->Free();
    info->GetSceneObject().SetActive(false);
}

int TargetInfoPool::GivenOut() const
{
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.taken; }));
}

} // namespace Zelk

#include "hud/overlays/TargetInfoPool.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/overlays/TargetInfoHUD.h"

#include <algorithm>

namespace Zelk {

void TargetInfoPool::Describe(engine::Type<TargetInfoPool>& type)
{
    type.Field("_template", &TargetInfoPool::_template);
}

Ref<TargetInfoHUD> TargetInfoPool::GetFreeTargetInfo()
{
    // Labels whose objects went with a level are forgotten.
    std::erase_if(_slots, [](const Slot& slot) { return !slot.info; });
    for (Slot& slot : _slots) {
        if (!slot.taken) {
            slot.taken = true;
            return slot.info;
        }
    }
    if (!_template || static_cast<int>(_slots.size()) >= MAX_INFOS_COUNT)
        return nullptr;
    const Ref<TargetInfoHUD> info = engine::Instantiate(*_template, Ref<SceneObject>(&GetSceneObject()));
    if (!info)
        return nullptr;
    _slots.push_back({info, true});
    return info;
}

void TargetInfoPool::Release(const Ref<TargetInfoHUD>& info)
{
    const auto slot =
        std::find_if(_slots.begin(), _slots.end(), [&](const Slot& held) { return held.info.Get() == info.Get(); });
    // A label released twice would be handed to two owners.
    if (slot == _slots.end() || !slot->taken)
        return;
    slot->taken = false;
    if (info)
        info->Free();
}

int TargetInfoPool::GivenOut() const
{
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.taken; }));
}

void TargetInfoPool::OnDisable()
{
    // The labels stay below the pool and fade out; later requests make new ones.
    for (const Slot& slot : _slots)
        if (slot.info)
            slot.info->Free();
    _slots.clear();
}

} // namespace Zelk

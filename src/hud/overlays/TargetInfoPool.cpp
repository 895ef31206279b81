#include "hud/overlays/TargetInfoPool.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/overlays/TargetInfoHUD.h"

namespace Zelk {

void TargetInfoPool::Describe(engine::Type<TargetInfoPool>& type)
{
    type.Field("_template", &TargetInfoPool::_template);
}

Ref<TargetInfoHUD> TargetInfoPool::GetFreeTargetInfo()
{
    if (!_targetsPool)
        _targetsPool = std::make_unique<Common::ObjectPool<Ref<TargetInfoHUD>>>([this] { return MakeTargetInfo(); },
                                                                                MAX_INFOS_COUNT);
    // A free label whose object has gone is dropped, and the next one asked for.
    for (;;) {
        const bool hadFree = _targetsPool->CountFree() > 0;
        Ref<TargetInfoHUD> info = _targetsPool->Get();
        if (info || !hadFree)
            return info;
    }
}

Ref<TargetInfoHUD> TargetInfoPool::MakeTargetInfo()
{
    if (!_template)
        return nullptr;
    return engine::Instantiate(*_template, Ref<SceneObject>(&GetSceneObject()));
}

void TargetInfoPool::Release(const Ref<TargetInfoHUD>& info)
{
    // A label released twice would be handed to two owners.
    if (!_targetsPool || !info || !_targetsPool->IsInUse(info))
        return;
    _targetsPool->Release(info);
    info->Free();
}

int TargetInfoPool::GivenOut() const
{
    return _targetsPool ? _targetsPool->CountInUse() : 0;
}

void TargetInfoPool::OnDisable()
{
    // The labels stay below the pool and fade out; later requests make new ones.
    if (_targetsPool)
        _targetsPool->DestroyAll([](const Ref<TargetInfoHUD>& info) {
            if (info)
                info->Free();
        });
}

} // namespace Zelk

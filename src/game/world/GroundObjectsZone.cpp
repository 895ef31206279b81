#include "game/world/GroundObjectsZone.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace Zelk {

void GroundObjectsZone::OnTriggerEnter(engine::Collider& other)
{
    _sceneObjects.emplace_back(&other.GetSceneObject());
}

void GroundObjectsZone::OnTriggerExit(engine::Collider& other)
{
    const Ref<SceneObject> leaving(&other.GetSceneObject());
    const auto found = std::find(_sceneObjects.begin(), _sceneObjects.end(), leaving);
    if (found != _sceneObjects.end())
        _sceneObjects.erase(found);
    // Objects destroyed inside never leave; forget them as the list changes anyway.
    std::erase_if(_sceneObjects, [](const Ref<SceneObject>& object) { return !object; });
}

} // namespace Zelk

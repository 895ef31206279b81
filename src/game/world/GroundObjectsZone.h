#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Zelk {

/// An area of a level that keeps a list of the objects lying in it.
class GroundObjectsZone final : public engine::Component, public engine::ITriggerListener {
public:
    static void Describe(engine::Type<GroundObjectsZone>&) {}

    /// The objects inside, once for each of their colliders; some may have gone since.
    std::vector<Ref<SceneObject>> SceneObjects() const { return _sceneObjects; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<Ref<SceneObject>> _sceneObjects;
};

} // namespace Zelk

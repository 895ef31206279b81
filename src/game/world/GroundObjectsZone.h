#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// An area of a level that keeps a list of the objects lying in it.
class GroundObjectsZone : public engine::Component {
public:
    /// The objects inside, some of which may have gone since.
    std::vector<Ref<SceneObject>> GetObjects() const;
};

} // namespace Zelk

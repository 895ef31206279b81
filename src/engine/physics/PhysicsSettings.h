#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

#include <array>
#include <vector>

namespace engine {

/// The asset "Physics/Settings".
class PhysicsSettings final : public Asset {
public:
    static void Describe(Type<PhysicsSettings>& type);

    bool LayersCollide(int first, int second) const;

    /// Two units make a metre.
    Vector3 gravity{0, -19.62f, 0};
    /// Bodies of the one side pass through those of the other. Queries and triggers are not affected.
    std::vector<std::array<LayerMask, 2>> passThrough;
};

} // namespace engine

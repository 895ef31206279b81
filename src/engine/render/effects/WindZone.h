#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Blows everywhere, the way its object faces. It carries particles along and bends the terrain's grass.
class WindZone : public Component {
public:
    static void Describe(Type<WindZone>& type);

    /// Of all enabled zones together, in units a second.
    static Vector3 Velocity();

    /// 0.2 is a breeze and 1 a gale.
    float windMain = 0.2f;

private:
    void OnEnable() override;
    void OnDisable() override;

    ListSlot _slot;
};

} // namespace engine

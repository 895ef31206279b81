#pragma once

#include "engine/assets/Asset.h"

namespace engine {

/// How a collider's surface slides and bounces.
class PhysicsMaterial final : public Asset {
public:
    static constexpr float DefaultFriction = 0.6f;

    static void Describe(Type<PhysicsMaterial>& type);

    float friction = DefaultFriction;
    float bounciness = 0;
};

} // namespace engine

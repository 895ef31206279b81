#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A roof: while it is enabled, rain does not fall through its collider.
class RainBlocker final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A gust of wind after a wait.
class WindAddForceComponent final : public engine::Component {
public:
    static void Describe(engine::Type<WindAddForceComponent>& type);

    void Emit();

private:
    void Start() override;
    void Update() override;

    float _force = 1;
    float _waitTime = 0;
    float _forceTime = 1;
    float t = 0;
    bool playOnStart = false;
};

} // namespace Zelk

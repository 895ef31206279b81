#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The game's one orbit camera.
class CameraControl : public engine::Component {
public:
    bool MainMenuMode = false;
    bool isometric = false;
    float distanceMax = 30;

    /// The camera looks down on the world map.
    bool WorldViewMode() const;
    void SetOrientX(float x);
    void SetPosition(const Vector3& position);
    Vector3 GetLookAtPostion() const;
    bool IsShaking() const;
    void Shake(float bias, float speed, int iterations);
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A marker on the ground where the player's character is about to go.
class MovePointHUD : public engine::Component {
public:
    /// Always hidden while the camera plays a scene.
    void SetActive(bool active);
    void SetPosition(const Vector3& position);
    void StartBlinking();
};

} // namespace Zelk

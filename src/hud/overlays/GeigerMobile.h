#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class RectTransform;
}

namespace Zelk {

/// The radiation gauge of the game screen, shown while a Geiger counter is in the player's hand. On a phone the
/// loot-highlight toggle moves up out of its way.
class GeigerMobile : public engine::Component {
public:
    static void Describe(engine::Type<GeigerMobile>& type);

    /// Refreshed by the HUD every frame while nothing waits.
    void Invalidate();
    void MoveToggle(bool shouldMove);

private:
    void Start() override;

    Ref<SceneObject> _radLevel;
    Ref<engine::RectTransform> _highlightToggle;
    float _toggleOffset = 0;
    ItemProtoRef _geiger;
    float _posY = 0;
    bool _defaultPosition = true;
};

} // namespace Zelk

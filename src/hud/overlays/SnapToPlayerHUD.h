#pragma once

#include "combat/input/InputManager.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Zelk {

/// Points from the edge of the screen to the player's character while it is off the screen; a tap brings the camera
/// back to it.
class SnapToPlayerHUD : public engine::Component {
public:
    static void Describe(engine::Type<SnapToPlayerHUD>& type);

    /// Where the indicator goes for a player at `point` on a canvas of `canvasSize`, keeping all of its `size` on it
    /// and out of the bands of `clearBottom` and `clearTop` along the bottom and top edges.
    static Vector2 ClampToCanvas(Vector2 point, Vector2 size, Vector2 canvasSize, float clearBottom = 0,
                                 float clearTop = 0);
    /// Strictly inside the canvas, where the player can be seen.
    static bool IsInsideCanvas(Vector2 point, Vector2 canvasSize);

private:
    void Update() override;
    void SetAlpha(float alpha);
    void ShowHotKey();

    Ref<Transform> _arrow;
    SpriteRef _keyboardImage;
    SpriteRef _gamepadImage;
    std::vector<Ref<engine::Image>> _alphaControl;
    Ref<engine::Image> _hotKeyImage;
    Ref<engine::RectTransform> _rect;
    /// The heights kept clear at the bottom (the board) and at the top (the conditions), in canvas units.
    float _clearBottom = 0;
    float _clearTop = 0;
    InputType _inputType = InputType::KeyMouse;
};

} // namespace Zelk

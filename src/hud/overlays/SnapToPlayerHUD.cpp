/*
 * Each frame projects the player's position onto the HUD canvas and shows the indicator's images
 * only when that point is off the canvas. The point is then clamped to the canvas to place the
 * indicator, and the gap between the two gives the arrow its angle. Without a player, with a modal
 * open or with the setting off, the update hides the images and goes no further.
 */
#include "hud/overlays/SnapToPlayerHUD.h"

#include "engine/core/Math.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/HUDUtils.h"
#include "scene/character/CharacterComponent.h"

#include <cmath>

namespace Zelk {

void SnapToPlayerHUD::Describe(engine::Type<SnapToPlayerHUD>& type)
{
    type.Field("_arrow", &SnapToPlayerHUD::_arrow)
        .Field("_keyboardImage", &SnapToPlayerHUD::_keyboardImage)
        .Field("_gamepadImage", &SnapToPlayerHUD::_gamepadImage)
        .Field("_alphaControl", &SnapToPlayerHUD::_alphaControl)
        .Field("_hotKeyImage", &SnapToPlayerHUD::_hotKeyImage)
        .Field("_rect", &SnapToPlayerHUD::_rect)
        .Field("_clearBottom", &SnapToPlayerHUD::_clearBottom)
        .Field("_clearTop", &SnapToPlayerHUD::_clearTop);
}

// The bounds are for the indicator's centre, with (0, 0) in the middle of the canvas. On a 1000 by
// 600 canvas, a 100 by 100 indicator with a clearBottom of 50 turns (700, -400) into (450, -200).
// The size and both bands must fit in the canvas, or the lower bound passes the upper.
Vector2 SnapToPlayerHUD::ClampToCanvas(Vector2 point, Vector2 size, Vector2 canvasSize, float clearBottom,
                                       float clearTop)
{
    return {
        engine::Clamp(point.x, size.x / 2 - canvasSize.x / 2, canvasSize.x / 2 - size.x / 2),
        engine::Clamp(point.y, size.y / 2 - canvasSize.y / 2 + clearBottom, canvasSize.y / 2 - size.y / 2 - clearTop)};
}

bool SnapToPlayerHUD::IsInsideCanvas(Vector2 point, Vector2 canvasSize)
{
    return -canvasSize.x / 2 < point.x && point.x < canvasSize.x / 2 && -canvasSize.y / 2 < point.y &&
           point.y < canvasSize.y / 2;
}

void SnapToPlayerHUD::Update()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if ((hud && hud->HasModal()) || !GameSettings::PlayerTab || !player) {
        SetAlpha(0);
        return;
    }
    const Ref<engine::Canvas> canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas || !_rect)
        return;
    const Vector3 position = player->GetTransform().Position();
    Vector2 point = HUDUtils::WorldPointOnHUD(*canvas, position, engine::Camera::Main().Get());
    const Vector2 canvasSize = engine::RectTransform::Of(canvas->GetSceneObject()).Size();
    if (IsInsideCanvas(point, canvasSize)) {
        SetAlpha(0);
    } else {
        SetAlpha(1);
        const Vector3 reconstructed =
            HUDUtils::ReconstructWorldPointOnHUD(*canvas, position, engine::Camera::Main().Get());
        point = Vector2(reconstructed.x, reconstructed.y);
    }
    const Vector2 placed = ClampToCanvas(point, _rect->Size(), canvasSize, _clearBottom, _clearTop);
    _rect->SetAnchoredPosition(placed);
    if (_arrow) {
        // Zero means that the player is straight below the indicator, 90 to its right, 180 above
        // it and -90 to its left.
        const float degrees = std::atan2(point.x - placed.x, placed.y - point.y) * engine::RadiansToDegrees;
        _arrow->SetLocalEulerAngles(Vector3(0, 0, degrees));
    }
    ShowHotKey();
}

void SnapToPlayerHUD::SetAlpha(float alpha)
{
    for (const Ref<engine::Image>& image : _alphaControl) {
        if (image)
            image->SetAlpha(alpha);
    }
}

void SnapToPlayerHUD::ShowHotKey()
{
    const InputType type = InputManager::GetInputType();
    // `_inputType` starts as KeyMouse, so the image keeps the sprite it was set up with until
    // another type is seen.
    if (type == _inputType)
        return;
    _inputType = type;
    if (!_hotKeyImage)
        return;
    _hotKeyImage->SetSprite(type == InputType::KeyMouse ? _keyboardImage.Get() : _gamepadImage.Get());
    _hotKeyImage->SetNativeSize();
}

} // namespace Zelk

/*
 * Converts viewport and world points into canvas coordinates measured from the canvas centre, and
 * picks character portraits. World points go through a camera to the viewport and then through
 * `ToHUDPosition`; the edge variant passes through `ScreenPointEdgeClamp` in between. The portrait
 * code loads assets by paths it builds from a name or a number, and for the player also writes the
 * matching hair and beard to the character. Nothing is kept between calls.
 */
#include "hud/uikit/HUDUtils.h"

#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/utils/Extensions.h"
#include "game/Game.h"
#include "rules/prototypes/AvaProto.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace Zelk {

namespace {

/// A point level with or behind the camera is moved just in front of it, so that it projects towards its side.
constexpr float BehindCameraPush = 1.01f;
constexpr std::string_view PortraitStem = "Entities/Ava/ava";

// Can still give null when there is no main camera, so callers test the result before using it.
const engine::Camera* CameraOrMain(const engine::Camera* camera)
{
    return camera ? camera : engine::Camera::Main().Get();
}

} // namespace

Vector3 HUDUtils::ToHUDPosition(engine::Canvas& canvas, Vector2 viewportPosition)
{
    const Vector2 size = engine::RectTransform::Of(canvas.GetSceneObject()).Size();
    // Moves the origin from the viewport's corner to the canvas centre: on a 1920 by 1080 canvas,
    // (1, 0.5) becomes (960, 0).
    return {viewportPosition.x * size.x - size.x / 2, viewportPosition.y * size.y - size.y / 2, 0};
}

Vector2 HUDUtils::WorldPointOnHUD(engine::Canvas& canvas, Vector3 worldPosition, const engine::Camera* camera)
{
    camera = CameraOrMain(camera);
    if (!camera)
        return {};
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Vector3 onHUD = ToHUDPosition(canvas, {viewport.x, viewport.y});
    return {onHUD.x, onHUD.y};
}

Vector3 HUDUtils::ReconstructWorldPointOnHUD(engine::Canvas& canvas, Vector3 worldPosition,
                                             const engine::Camera* camera)
{
    camera = CameraOrMain(camera);
    if (!camera)
        return {};
    // An orthographic camera takes the plain projection, so here the point is not clamped and may
    // lie outside the canvas.
    if (camera->orthographic) {
        const Vector2 onHUD = WorldPointOnHUD(canvas, worldPosition, camera);
        return {onHUD.x, onHUD.y, 0};
    }
    const engine::Transform& eye = camera->GetTransform();
    const Vector3 fromEye = worldPosition - eye.Position();
    const Vector3 forward = eye.Forward();
    const float ahead = engine::Dot(forward, fromEye);
    // `ahead` is the signed depth along the view direction. At -10, the point moves forward by
    // 10.1 and ends 0.1 in front of the camera, with its sideways offset unchanged.
    if (ahead <= 0)
        worldPosition = eye.Position() + fromEye - forward * ahead * BehindCameraPush;
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Vector3 clamped = ScreenPointEdgeClamp(&canvas, {viewport.x, viewport.y}, 0);
    return ToHUDPosition(canvas, {clamped.x, clamped.y});
}

Vector3 HUDUtils::ScreenPointEdgeClamp(engine::Canvas*, Vector2 screenPos, float edgeBuffer)
{
    // Works in viewport units, where the centre is (0.5, 0.5). Only the direction from the centre
    // counts, not the distance, so a point inside the view is moved out to the border too.
    const Vector2 center{0.5f, 0.5f};
    const Vector2 towards = engine::Normalized(screenPos - center);
    const float angle = std::atan2(towards.x, towards.y);
    const float reach = 0.5f - edgeBuffer;
    // The two terms are the distances to the horizontal and the vertical borders along the ray;
    // the nearer one is met first. For (1.5, 0.5) without a buffer, the angle is a quarter turn,
    // the first term is huge and the second is 0.5, which gives (1, 0.5).
    const float radius =
        std::min(std::abs(reach / std::cos(angle)), std::abs(reach / std::cos(angle + std::numbers::pi_v<float> / 2)));
    const Vector2 border = center + towards * radius;
    return {border.x, border.y, 0};
}

void HUDHelper::AssignAvaImage(engine::Image& image, CharacterComponent& character)
{
    if (!character.IsPlayer()) {
        // Other characters are found by object name in lower case: "Wolf" loads
        // "Entities/Ava/ava_wolf".
        const std::string name = engine::Text::ToLower(character.GetSceneObject().Name());
        ExtensionMethods::SetSprite(
            image, ResourceManager::Load<engine::Sprite>(fmt::format("{}_{}", PortraitStem, name), ".png"));
        return;
    }
    const Ref<Game>& game = Game::World();
    // Portrait files count from 1 while the stored choice counts from 0, so choice 0, or no game,
    // loads "ava1".
    const int number = (game ? game->PlayerAva() : 0) + 1;
    const std::string path = fmt::format("{}{}", PortraitStem, number);
    ExtensionMethods::SetSprite(image, ResourceManager::Load<engine::Sprite>(path, ".png"));
    const Shared<AvaProto> preset = ResourceManager::Load<AvaProto>(path, ".asset");
    const Shared<Character> record = character.GetCharacter();
    // The portrait is already set here; without a preset or a record only the hair and beard stay
    // as they were.
    if (!preset || !record)
        return;
    record->SetHairColor(preset->hairColor);
    record->SetHair(preset->hair);
    record->SetBeard(preset->beard);
    // Comes after the setters, so that the appearance is initialised with the new values in the
    // record.
    character.InitAppearance();
}

} // namespace Zelk

/*
 * Places the move marker, swings its arrows and turns its text to the camera. The owner sets the
 * position and switches the marker on; from then on `Update` animates it each frame and hides it
 * when a cinematic begins. The arrows need both the blinking flag and the player's setting, and
 * their motion comes from the clock alone, so markers shown together swing in step.
 */
#include "hud/overlays/MovePointHUD.h"

#include "combat/camera/CameraControl.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"

#include <cmath>

namespace Zelk {

namespace {

/// Markers on the world map are half the size.
constexpr float WorldMapScale = 0.5f;
/// The arrows swing at half the pace of the clock.
constexpr float ArrowPace = 0.5f;
/// The text lies flat, read from the camera.
constexpr float TextTilt = 90;

bool CameraInCinematic()
{
    const Ref<Game>& game = Game::World();
    return game && game->cameraControl() && game->cameraControl()->cinematicMode;
}

/// Rises from 0 to `length` and falls back, once in 2 × `length`.
float PingPong(float value, float length)
{
    // The phase runs over the rise and the fall together. With a length of 0.15, a value of 0.2 is
    // past the peak and gives 0.15 - 0.05 = 0.1. The value must not be negative, since `fmod`
    // would keep its sign.
    const float phase = std::fmod(value, 2 * length);
    return length - std::abs(phase - length);
}

} // namespace

void MovePointHUD::Describe(engine::Type<MovePointHUD>& type)
{
    type.Field("m_TextMesh", &MovePointHUD::m_TextMesh)
        .Field("_circle", &MovePointHUD::_circle)
        .Field("m_Text", &MovePointHUD::m_Text)
        .Field("m_ArrowLeft", &MovePointHUD::m_ArrowLeft)
        .Field("m_ArrowRight", &MovePointHUD::m_ArrowRight)
        .Field("m_ArrowUp", &MovePointHUD::m_ArrowUp)
        .Field("m_ArrowDown", &MovePointHUD::m_ArrowDown);
}

float MovePointHUD::WorldScale()
{
    const Ref<Game>& game = Game::World();
    return game && game->IsOnWorldMap() ? WorldMapScale : 1.0f;
}

void MovePointHUD::SetPosition(const Vector3& position)
{
    GetTransform().SetPosition(position + offset);
    // The ring takes its scale only here, while the arrows take theirs at each update, so the
    // position must be set again after a change between the world map and a location.
    if (_circle)
        _circle->GetTransform().SetLocalScale(Vector3{WorldScale()});
}

void MovePointHUD::SetActive(bool active)
{
    // Done before the marker appears, so that its first frame does not show the arrows where they
    // last stood.
    UpdateArrows();
    GetSceneObject().SetActive(active && !CameraInCinematic());
}

void MovePointHUD::StartBlinking()
{
    // Only sets the flag; the arrows appear with the next `Update` or `SetActive`. `StopBlinking`,
    // in contrast, hides them at once.
    _arrowAnim = true;
}

void MovePointHUD::StopBlinking()
{
    _arrowAnim = false;
    UpdateArrows();
}

void MovePointHUD::Reset()
{
    StopBlinking();
}

void MovePointHUD::Update()
{
    // This does not undo itself when the cinematic ends: the owner has to call `SetActive` again.
    if (CameraInCinematic())
        GetSceneObject().SetActive(false);
    UpdateArrows();
    const Ref<Game>& game = Game::World();
    // Follows the camera's turn each frame, then tips the text over about its own right axis.
    if (m_Text && game && game->cameraControl())
        m_Text->GetTransform().SetRotation(game->cameraControl()->GetOrient() *
                                           engine::AngleAxis(TextTilt, engine::Axis::Right));
}

void MovePointHUD::UpdateArrows()
{
    struct Arrow {
        const Ref<SceneObject>& arrow;
        Vector3 direction;
    };
    // Directions in the marker's own space: the left arrow lies on the positive x side, the upper
    // one on the negative z side.
    const Arrow arrows[] = {
        {m_ArrowLeft, {1, 0, 0}},
        {m_ArrowRight, {-1, 0, 0}},
        {m_ArrowUp, {0, 0, -1}},
        {m_ArrowDown, {0, 0, 1}},
    };
    // With the setting off, the arrows are hidden altogether and do not stand still.
    const bool shown = _arrowAnim && GameSettings::MovePointAnimation;
    const float scale = WorldScale();
    // The swing covers 0.15, and at half pace one full swing out and back takes 0.6 on the clock.
    const float swing = PingPong(static_cast<float>(engine::Time::Now()) * ArrowPace, ARROW_DIST_MAX - ARROW_DIST_MIN);
    for (const Arrow& entry : arrows) {
        if (!entry.arrow)
            continue;
        entry.arrow->SetActive(shown);
        if (!shown)
            continue;
        entry.arrow->GetTransform().SetLocalScale(Vector3{scale});
        // The scale shrinks the distance along with the arrow: between 0.5 and 0.65 from the
        // middle normally, between 0.25 and 0.325 on the world map.
        entry.arrow->GetTransform().SetLocalPosition(entry.direction * scale * (ARROW_DIST_MIN + swing));
    }
}

} // namespace Zelk

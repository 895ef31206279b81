#include "frontend/menu/MainMenuCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

#include <cmath>
#include <numbers>

namespace Zelk {

void MainMenuCamera::Describe(engine::Type<MainMenuCamera>& type)
{
    type.Field("_pivot", &MainMenuCamera::_pivot)
        .Field("_distance", &MainMenuCamera::_distance)
        .Field("_height", &MainMenuCamera::_height)
        .Field("_heading", &MainMenuCamera::_heading)
        .Field("_swing", &MainMenuCamera::_swing)
        .Field("_period", &MainMenuCamera::_period);
}

Vector3 MainMenuCamera::PlaceAt(double seconds) const
{
    const Vector3 pivot = _pivot ? _pivot->Position() : Vector3(0);
    const double phase = _period > 0 ? 2 * std::numbers::pi * seconds / _period : 0;
    const float heading = _heading + _swing * static_cast<float>(std::sin(phase));
    const float radians = heading * std::numbers::pi_v<float> / 180;
    // The camera stands behind the pivot as seen along its heading: z forward, so behind is minus the direction.
    const Vector3 behind(-std::sin(radians) * _distance, _height, -std::cos(radians) * _distance);
    return pivot + behind;
}

void MainMenuCamera::LateUpdate()
{
    const Ref<Game>& game = Game::World();
    if (game && game->Player())
        return;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !_pivot)
        return;
    // The menu may be paused, and the backdrop should still breathe.
    _seconds += engine::Time::UnscaledDeltaTime();
    Transform& transform = camera->GetSceneObject().GetTransform();
    transform.SetPosition(PlaceAt(_seconds));
    transform.LookAt(_pivot->Position());
}

} // namespace Zelk

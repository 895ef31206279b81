#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Zelk::test {

/// The part of the screen in which an active object shows, whatever lies in front of it. Nothing when it is hidden,
/// faded out, masked away or out of view.
std::optional<engine::Rect> VisibleArea(engine::SceneObject& object);

struct Reach {
    /// Where a tap reaches the object, if anywhere.
    std::optional<engine::Vector2> point;
    /// Otherwise what takes the tap in its place; null when nothing does.
    engine::Ref<engine::SceneObject> cover;
};

/// Tries the middle of the visible area first.
Reach FindReach(engine::SceneObject& object, const engine::Rect& area);

} // namespace Zelk::test

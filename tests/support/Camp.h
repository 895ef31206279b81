#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Camera;
class Light;
} // namespace engine

namespace engine::test {

/// The scene "Tests/Camp": the game's own models with twelve people in it, seen as the player sees it when zoomed all
/// the way out. Of every three people one walks, one holds a rifle and one stands.
struct Camp {
    Camp();

    Ref<Camera> camera;
    Ref<Light> sun;
    std::vector<Ref<Animator>> people;
};

} // namespace engine::test
